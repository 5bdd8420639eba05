/*
 * Builds the options screen as two hidden pages in one dimmed overlay, the settings and the
 * language list, and an Animator that shows one of them at a time. Buttons call
 * OptionsScreenManager, which receives handles to the texts and switches it has to fill in. Page
 * changes go through named triggers on the animator, so the trigger names used here and in the
 * manager must agree.
 */
#include "engine/animation/Animator.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/sound/SoundsManager.h"
#include "game/GameManager.h"
#include "game/MenuTransitionsController.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/Screens.h"
#include "ui/screens/LanguageSelector.h"
#include "ui/screens/OptionsScreenManager.h"
#include "ui/widgets/OnOffButton.h"

using namespace Kit;

namespace {

// Rows are 144 high and start every 162 units, which leaves a gap of 18. Both pages take their
// rows from these values.
constexpr float kMargin = 66, kTop = 138, kRowHeight = 144, kRowStep = 162, kControlWidth = 312;

// Index 0 starts 138 below the frame's top, index 3 at 138 + 3 * 162 = 624.
Place RowAt(int index) { return At::TopBand(kTop + kRowStep * static_cast<float>(index), kRowHeight, kMargin); }

// The leading colons are needed because the member has the same name as its type.
struct SettingRow {
    ::Node& Node;
    Text& Title;
};

SettingRow AddRow(Node& frame, std::string name, int index, const char* icon) {
    Node& row = Panel(frame, std::move(name), RowAt(index), "panel_inset").Owner();
    Icon(row, icon, At::Left(24, 0, 96, 96));
    // The title stops 336 units from the right edge. The control takes 312 plus a margin of 12, so
    // 12 units stay free between them. The text starts empty and is reached through the returned
    // reference.
    return {row, Label(row, "Title", "", At::Fill(144, 12, kControlWidth + 24, 12), kBody.Left())};
}

/// A track with the knob at one end and the state's name at the other.
Node& AddSwitchLook(Node& row, bool on) {
    // The word gets the part of the track that the knob leaves free, so its wide margin changes
    // sides together with the knob.
    constexpr float kKnob = 114;
    Node& look = Group(row, on ? "On" : "Off", At::Right(12, 0, kControlWidth, 120));
    Picture(look, "Track", on ? "button_green_down" : "button_grey_down", At::Fill(0, 0, 0, -6));
    Picture(look, "Knob", "button_cream", on ? At::Right(0, 0, kKnob, 120) : At::Left(0, 0, kKnob, 120));
    Caption(look, "State", on ? "settings_on" : "settings_off",
            on ? At::Fill(18, 12, kKnob, 12) : At::Fill(kKnob, 12, 18, 12), kLight);
    return look;
}

/// The whole row is the switch.
OnOffButton& MakeSwitch(const SettingRow& row, Handle<Text>& title) {
    title = row.Title;
    auto& toggle = row.Node.Add<OnOffButton>();
    toggle.OnPanel = AddSwitchLook(row.Node, true);
    toggle.OffPanel = AddSwitchLook(row.Node, false);
    // Next to the switch's own word, the title shares its draw call.
    row.Title.Owner().SetSiblingIndex(row.Node.ChildCount() - 1);
    // This subscription adds only the click sound; it does not change the setting.
    row.Node.Add<Button>().OnClick.Subscribe([] { SoundsManager::Instance().PlayClicSound(); });
    return toggle;
}

void AddLinks(Node& frame, OptionsScreenManager& options) {
    // The links begin below four setting rows: 138 + 4 * 162 + 24 = 810. Their three lines start
    // at 810, 984 and 1158, and the last ends at 1314, inside the frame's 1386. Another setting
    // row needs a new factor here and a taller frame.
    constexpr float kWidth = 426, kHeight = 156, kFirst = kTop + 4 * kRowStep + 24, kStep = 174;
    // Creates a link whose name serves as both node name and first text. The action is bound to
    // the address of the options component, which must therefore outlive the button.
    const auto link = [&](const char* name, const Place& place, Hue hue, const char* icon,
                          void (OptionsScreenManager::*action)()) {
        return PushButton(frame, name, place, {.Hue = hue, .Icon = icon, .Text = name, .TextSize = 48},
                          std::bind_front(action, &options));
    };
    const auto left = [](float row) { return At::TopLeft(kMargin, kFirst + row * kStep, kWidth, kHeight); };
    const auto right = [](float row) { return At::TopRight(kMargin, kFirst + row * kStep, kWidth, kHeight); };
    using Options = OptionsScreenManager;

    const ButtonParts removeAds = link("RemoveAds", left(0), Hue::Orange, "icon_noads", &Options::PurchaseRemoveAds);
    // The purchase link also hands over its behaviour, besides the label that the other links
    // give.
    options.RemoveAdsPanel = removeAds.Behaviour;
    options.RemoveAds = removeAds.Label;
    options.RestorePurchaseTitle =
        link("Restore", right(0), Hue::Orange, "icon_restore", &Options::RestorePurchases).Label;
    options.SupportTitle = link("Support", left(1), Hue::Blue, "icon_mail", &Options::ContactSupport).Label;
    options.PolicyTitle = link("Privacy", right(1), Hue::Blue, "icon_shield", &Options::GoToPrivacyPolicy).Label;
    options.CreditsTitle = link("Credits", At::Top(0, kFirst + 2 * kStep, kWidth, kHeight), Hue::Purple, "icon_heart",
                                &Options::GoToCredits)
                               .Label;
}

Node& AddMainPage(Node& screen, OptionsScreenManager& options) {
    Node& page = Hidden(screen, "MainPage");
    const auto [frame, title] = Popup(page, {1002, 1386});
    options.OptionsScreenTitle = title;
    CloseButton(frame, [&options] { options.GoBackToHomeMenu(); });

    options.SoundToggle = MakeSwitch(AddRow(frame, "Sound", 0, "icon_sound"), options.SoundToggleTitle);
    options.MusicToggle = MakeSwitch(AddRow(frame, "Music", 1, "icon_music"), options.MusicToggleTitle);
    options.NotificationsToggle =
        MakeSwitch(AddRow(frame, "Notifications", 2, "icon_bell"), options.NotificationstoggleTitle);

    const SettingRow language = AddRow(frame, "LanguageRow", 3, "icon_globe");
    options.LanguageSelectTitle = language.Title;
    // The button's label doubles as the display of the current language, so the manager keeps the
    // label and not the button.
    options.SelectedLanguage =
        PushButton(language.Node, "Language", At::Right(12, 0, kControlWidth, 120), {.Hue = Hue::Blue, .TextSize = 60},
                   [&options] { options.OpenLanguageSelection(); })
            .Label;
    AddLinks(frame, options);
    return page;
}

Node& AddLanguagePage(Node& screen, OptionsScreenManager& options) {
    constexpr int kCount = LocalizationManager::SupportedLocales.size();
    Node& page = Hidden(screen, "LanguagePage");
    // The frame grows with the number of locales: five would give 138 + 5 * 162 + 54 = 1002.
    const auto [frame, title] = Popup(page, {888, kTop + kCount * kRowStep + 54});
    options.LanguageSelectScreenTitle = title;
    CloseButton(frame, [&options] { options.GoBackToHomeMenu(); });
    PushButton(frame, "Back", At::TopLeft(-30, -42, 132, 138), {Hue::Blue, "icon_back"},
               [&options] { options.AnimController->SetTrigger("GoBackToOptions"); });

    // One button is made per supported locale, in index order. The selector is told no locale
    // here, so its position in LanguageSelectors is the link to keep intact.
    for (int i = 0; i < kCount; ++i) {
        const ButtonParts button = PushButton(frame, "Language" + std::to_string(i), RowAt(i), {Hue::Blue});
        auto& selector = button.Node.Add<LanguageSelector>();
        selector.NormalSprite = ButtonSprite(Hue::Blue);
        selector.SelectedSprite = ButtonSprite(Hue::Green);
        selector.SelectedNameColor = Rgb(0xfff3a0);
        selector.LanguageName = button.Label;
        selector.ButtonSprite = button.Image;
        selector.ThisButton = button.Button;
        options.LanguageSelectors.emplace_back(selector);
    }
    return page;
}

// A page stays up while the screen fades out, so "ResetState" changes nothing to the eye.
void AddPageStates(Animator& pages, OptionsScreenManager& options, Node& main, Node& languages) {
    // Hides the other page before showing its own, so either page can be entered directly from
    // "Closed" with no leftovers from the last visit.
    const Clip showMain = Clip().Hide(0, languages).Show(0, main);
    pages.AddState("Closed", Clip())
        .On("StartInMainState", "Main")
        .On("StartInLanguageState", "Languages")
        .Ignore("ResetState");
    pages.AddState("Main", showMain)
        .On("GoToLanguageSelection", "Languages")
        .On("ResetState", "Closed")
        .Ignore("GoBackToOptions");
    pages.AddState("Languages", Clip().Hide(0, main).Show(0, languages))
        .On("GoBackToOptions", "BackToMain")
        .On("ResetState", "Closed")
        .Ignore("GoToLanguageSelection");
    // A step of its own, so that Initialize runs on the way back from the languages but not when
    // the screen opens on the main page. It works on a copy of the clip, which leaves "Main"
    // without that call, and then passes on to "Main".
    pages.AddState("BackToMain", Clip(showMain).At(0, [&options] { options.Initialize(); })).Then("Main");
}

}  // namespace

void BuildOptionsScreen(Node& screen, GameManager& game) {
    // First, so that it is enabled in time for the trigger that the options set when they are.
    auto& pages = screen.Add<Animator>();
    auto& options = screen.Add<OptionsScreenManager>();
    game.OptionsScreen = game.MenuController->OptionsScreen = options;
    // The language page's back button reads this handle when tapped, so it has to be set before
    // the screen is used.
    options.AnimController = pages;

    Dim(screen);
    Node& main = AddMainPage(screen, options);
    // Both pages are hidden when built, and it is the animator's clips that make one visible.
    AddPageStates(pages, options, main, AddLanguagePage(screen, options));
}
