#pragma once

#include <string>

#include "app/content/GrownUps/RatePrompt.h"
#include "engine/scene/StateMachine.h"

namespace TL::World {

namespace Grownups {

/// For a button that opens a page of information.
class GrownupsUIButtonContent final : public Component {
public:
    Ref<StateMachine> m_contentStateMachine;
    Ref<Object> m_targetState;

    void UE_ShowContent() { m_contentStateMachine->ChangeState(m_targetState); }
};

/// For a button that opens a link in the system's browser.
class GrownupsUIButtonLink final : public Component {
public:
    std::string m_url;

    void UE_ShowURL() { App().OpenLink(m_url); }
    /// The browser is not the app's own, so there is nothing to close and no cache to clear.
    void UE_HandleBrowserClosed() {}
};

}  // namespace Grownups

/// For the button that asks for a rating.
class GrownupsUIButtonRate final : public Component {
public:
    /// The app's name in each store. The link is made from the Android one.
    std::string m_rateURLIOS, m_rateURLAndroid, m_rateURLKindle;
    /// Keys of the copy table.
    std::string m_rateTitle, m_rateDescription, m_rateYes, m_ratePostpone, m_rateNo;
    /// The address of an app's page in the store, with {0} for the app.
    std::string _storePagePattern;
    Ref<Grownups::RatePrompt> _prompt;

    void UE_ShowRate();
};

}  // namespace TL::World
