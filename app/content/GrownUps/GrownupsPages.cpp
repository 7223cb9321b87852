/*
 * Builds the scrolling information pages of the grown-ups' area. AddPage makes a state in the
 * logic's state machine and a hidden panel on the canvas, then calls the given write function to
 * fill the scroll view with sections of icon, heading and text. The credits also append licence
 * notices read from the asset folder. Each page is returned as its tile and its state's object, so
 * that the caller can make a button that opens it. The logic needs its state machine and audio bus
 * before the pages are built.
 */
#include "app/content/GrownUps/GrownupsPages.h"

#include <sstream>

#include "app/content/GrownUps/GrownupsPanelStates.h"
#include "app/core/UI/CanvasHelpers.h"
#include "engine/storage/Files.h"
#include "engine/ui/ScrollView.h"

namespace TL::World::Grownups {

namespace {

constexpr Vec2 PanelSize{1300, 920};
constexpr Vec2 ViewSize{1150, 710};
constexpr float IconColumn = 124;

/// Shows that there is more of a page, and how far down it the reader is.
class ScrollThumb final : public Component {
public:
    Ref<ScrollView> _scrollView;
    Ref<Object> _track;
    Ref<Object> _thumb;

protected:
    // The thumb is centred on its track, so scroll positions 1 and 0 become plus and minus half of
    // the free travel. For a track of 5360 and a thumb of 1200 the travel is 4160, and y runs from
    // 2080 down to -2080. Clamping keeps the thumb on the track when the scroll position lies
    // outside 0 to 1.
    void OnLateUpdate() override {
        // This component sits on the panel and not on the track, so it goes on running while the
        // track is hidden and can show it again.
        _track->SetActive(_scrollView->_content->_layout.size.y > _scrollView->View()._layout.size.y);
        const float travel = _track->_layout.size.y - _thumb->_layout.size.y;
        _thumb->_position.y = (std::clamp(_scrollView->NormalizedPosition(Axis::Vertical), 0.f, 1.f) - 0.5f) * travel;
    }
};

void AddScrollThumb(Object& panel, ScrollView& scrollView) {
    // Lengths are divided by the scale that the track is then shrunk by, so `length` is the size
    // seen: 670 becomes 5360 and shows as 670. The thumb is a child of the track and takes the
    // same scale from it, so it must not be scaled again.
    constexpr float scale = 0.125f;
    const auto bar = [](Vec2 anchor, float length) { return Layout::At(anchor, {144, length / scale}); };
    auto& thumb = panel.Add<ScrollThumb>();
    thumb._scrollView = scrollView;
    thumb._track = AddPill(panel, "Track", bar(Anchor::Right, ViewSize.y - 40), Palette::Sand, {-46, -50}).GetObject();
    thumb._track->_scale = Vec2(scale);
    thumb._thumb = AddPill(*thumb._track, "Thumb", bar(Anchor::Centre, 150), Palette::Grey).GetObject();
}

// Leaves the icon column free on the left: the text is 1150 - 124 = 1026 wide, and a shift of 62
// to the right brings its right edge back to that of the view.
LabelOptions Paragraph(float fontSize, bool bold = false) {
    return {.layout = Layout::At(Anchor::Top, {ViewSize.x - IconColumn, 0}),
            .position = {IconColumn / 2, 0},
            .fontSize = fontSize,
            .bold = bold,
            .alignment = Anchor::TopLeft};
}

/// An icon beside a heading and its text, which are the copy keys "`key`.heading" and "`key`.text".
Object& AddSection(Object& content, const std::string& key, const std::string& icon, Color colour) {
    Object& section = AddRect(content, "Section", Layout::At(Anchor::Top, {ViewSize.x, 0}));
    section.Add<LayoutGroup>()._axis = Axis::Vertical;
    Object& heading = AddCopy(section, key + ".heading", Paragraph(40, true)).GetObject();
    AddIconDisc(heading, icon, colour, Layout::At(Anchor::TopLeft, Vec2(92)), {-IconColumn / 2 - 10, -52});
    AddCopy(section, key + ".text", Paragraph(33));
    return section;
}

/// The notice as its authors wrote it, paragraph by paragraph, with its lines joined so that they can wrap.
void AddNotice(Object& section, const std::string& file) {
    section.Get<LayoutGroup>()->_spacing = 8;
    // A file that can't be read gives no labels. The first added newline ends the last line and
    // the second makes an empty one, without which the last paragraph might never be written out.
    std::istringstream lines(ReadFile(App().AssetFolder() / "licences" / file).value_or("") + "\n\n");
    std::string paragraph;
    for (std::string line; std::getline(lines, line);) {
        // A line without letters or digits, such as a row of dashes, ends the paragraph and is
        // itself dropped. The unsigned char matters because isalnum is undefined for negative
        // values other than EOF.
        const bool hasWords = std::ranges::any_of(line, [](unsigned char letter) { return std::isalnum(letter); });
        if (hasWords) {
            std::istringstream words(line);
            for (std::string word; words >> word;) paragraph.append(word).push_back(' ');
        } else if (!paragraph.empty()) {
            // Emptying the paragraph here lets the next one start afresh and makes a run of blank
            // lines add nothing.
            AddLabel(section, "Notice", std::exchange(paragraph, {}), Paragraph(24))._color.a = 0.8f;
        }
    }
}

void WriteHowToPlay(Object& content) {
    AddSection(content, "how.walk", "ui/drop", Palette::Red);
    AddSection(content, "how.games", "ui/play", Palette::Orange);
    AddSection(content, "how.props", "ui/gift", Palette::Green);
    AddSection(content, "how.onward", "ui/forward", Palette::Blue);
    AddSection(content, "how.archive", "ui/grid", Palette::Purple);
    AddSection(content, "how.together", "ui/parents", Palette::Pink);
}

void WritePrivacy(Object& content) {
    AddSection(content, "privacy.stored", "ui/lock", Palette::Green);
    AddSection(content, "privacy.sent", "ui/link", Palette::Blue);
    AddSection(content, "privacy.never", "ui/shield", Palette::Purple);
    AddSection(content, "privacy.erase", "ui/bin", Palette::Red);
}

void WriteCredits(Object& content) {
    AddSection(content, "credits.made", "ui/heart", Palette::Red);
    AddSection(content, "credits.libraries", "ui/grid", Palette::Orange);
    AddNotice(AddSection(content, "credits.voice", "ui/sound", Palette::Green), "voice.txt");
    AddNotice(AddSection(content, "credits.soundfont", "ui/music", Palette::Blue), "soundfont.txt");
    AddNotice(AddSection(content, "credits.font", "ui/info", Palette::Purple), "font.txt");
}

InformationPage AddPage(Object& canvas, GrownupsLogic& logic, const std::string& name, const Tile& tile,
                        void (*write)(Object&)) {
    Object& stateObject = logic.GetObject().Get<StateMachine>()->AddState("State" + name);
    auto& state = stateObject.Add<GrownupsStateGeneralPopover>();
    state._logic = logic;
    state._audioBus = logic._audioBus;
    state._sfxOpen = "sfx/open";
    state._sfxClose = "sfx/close";

    Object& page = AddRect(canvas, name, Layout::Fill());
    Object& overlay = AddCover(page, "Overlay", OverlayColour).GetObject();
    overlay.SetActive(false);
    state._overlay = overlay.Add<CanvasGroup>();
    Object& panel = AddPanel(page, "Panel", Layout::At(Anchor::Centre, PanelSize), {0, -20}).GetObject();
    panel.SetActive(false);
    panel.Add<CanvasElementForceUpdate>();
    state._panel = panel;

    AddCopy(panel, tile.copyKey,
            {.layout = Layout::At(Anchor::Top, {1000, 80}),
             .position = {0, -88},
             .fontSize = 60,
             .bold = true,
             .colour = tile.colour});
    auto& scrollView = AddScrollView(panel, "View", Axis::Vertical, 26, 10);
    scrollView.GetObject()._layout = Layout::At(Anchor::Centre, ViewSize);
    scrollView.GetObject()._position = {-10, -50, 0};
    write(*scrollView._content);
    AddScrollThumb(panel, scrollView);

    auto& close = AddCloseButton(panel);
    close._eventPressed.Bind(state, &GrownupsStateGeneralPopover::UE_Close);
    // The state enables these buttons in its OnEnable and disables them in its OnDisable.
    state._buttons = {close};
    return {tile, stateObject};
}

}  // namespace

std::vector<InformationPage> AddInformationPages(Object& canvas, GrownupsLogic& logic) {
    return {AddPage(canvas, logic, "HowToPlay", {"Button-HowToPlay", "grownups.how", "ui/question", Palette::Orange},
                    WriteHowToPlay),
            AddPage(canvas, logic, "Privacy", {"Button-Privacy", "grownups.privacy", "ui/shield", Palette::Blue},
                    WritePrivacy),
            AddPage(canvas, logic, "Credits", {"Button-Credits", "grownups.credits", "ui/heart", Palette::Purple},
                    WriteCredits)};
}

}  // namespace TL::World::Grownups
