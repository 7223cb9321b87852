/*
 * Builds the store link and looks up the five texts when the button is pressed, then hands both to
 * the rating prompt.
 */
#include "app/content/GrownUps/GrownupsUIButtons.h"

#include "core/Localization/CopyLocalizationHelper.h"
#include "engine/net/HttpClient.h"

namespace TL::World {

void GrownupsUIButtonRate::UE_ShowRate() {
    constexpr std::string_view placeholder = "{0}";
    std::string link = _storePagePattern;
    // Only the first {0} is filled in, so "page/{0}" with "abc" gives "page/abc"; a pattern
    // without it is used as it stands.
    if (const auto place = link.find(placeholder); place != link.npos) {
        link.replace(place, placeholder.size(), EscapeForUrl(m_rateURLAndroid));
    }

    const auto copy = Kelvara::CopyLocalizationHelper::GetLocalizedCopy;
    _prompt->Show(link, {.title = copy(m_rateTitle),
                         .message = copy(m_rateDescription),
                         .rate = copy(m_rateYes),
                         .postpone = copy(m_ratePostpone),
                         .reject = copy(m_rateNo)});
}

}  // namespace TL::World
