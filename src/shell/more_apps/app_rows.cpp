/*
 * Builds the list of apps, one row each, and reports its height and where the bundles begin.
 * buildAppRows() puts this app first, then goes through the names twice, for single apps and for
 * bundles, moving y down as it goes. For each row a short-lived RowBuilder adds the store button,
 * the texts and the icon. Callbacks that run later therefore keep copies or longer-lived
 * references, and nothing of the builder itself.
 */
#include "shell/more_apps/app_rows.hpp"

#include <algorithm>

#include "foundation/settings.hpp"
#include "foundation/touch/buttons.hpp"
#include "foundation/touch/feedback.hpp"
#include "foundation/tweens/tweens.hpp"
#include "platform/display/text.hpp"

namespace jumblix::more_apps {
namespace {

// k scales the store button and the spare width beside it. The other sizes are given outright for
// each kind of screen.
struct RowSizes {
  double k;
  double iconSide;
  double pitch;
  double descriptionWidth;
  double titleFontSize;
  double textFontSize;
};

constexpr RowSizes onSmallScreens{1, 220, 320, 875, 54, 38};
constexpr RowSizes onLargeScreens{0.8, 176, 236, 950, 46, 33};
constexpr int largeScreenPixels = 1400;

constexpr double columnLeft = halfW - 768;
constexpr double columnRight = halfW + 768;
constexpr double titleWidth = 890;
constexpr double bundleGap = 120;

constexpr Color pink = convertColorFrom255(213, 107, 167);
constexpr Color cyan = convertColorFrom255(34, 188, 202);
constexpr Color titleColor = convertColorFrom255(59, 42, 51);
constexpr Color textColor = Color::grey(0.42);

/// The Apple store can open straight at its review form.
std::string reviewLink(std::string link) {
  // A query "?a=1" becomes "?action=write-review&a=1". A link without a query is returned
  // unchanged.
  const std::size_t query = link.find('?');
  return query == std::string::npos ? link : link.insert(query + 1, "action=write-review&");
}

/// Fills one row, whose origin is level with the centre of its icon.
class RowBuilder {
public:
  // Keeps references to all but the app record, so the arguments must outlive build().
  RowBuilder(const ListContext& context, const RowSizes& sizes, Group& row, const std::string& id,
             AppRecord app)
      : context_(context), sizes_(sizes), row_(row), id_(id), app_(std::move(app)) {
    if (isSame_ && settings_.getStoreAndPlatform().store == "apple")
      app_.appStoreLink = reviewLink(app_.appStoreLink);
  }

  // The button comes first because its pill decides how wide the description may be. On small
  // screens that is 875 beside a big pill and 905 beside a small one.
  void build() {
    const bool hasBigPill = addButton();
    Group& texts = row_.addGroup();
    addTitle(texts);
    addDescription(texts, sizes_.descriptionWidth + (hasBigPill ? 0 : 40 * sizes_.k - 10));
    if (!isSame_ && !app_.videoLink.empty()) addVideoLink(texts);
    // Only now is the height of the whole stack known. Half of it is taken off, so that the texts
    // are centred on the icon: a stack of 200 starts at -100.
    texts.setPosition({iconCentre_.x + sizes_.iconSide / 2 + 30, -textsHeight_ / 2});
    addIcon();
  }

private:
  /// Answers whether the caption needed the big pill.
  bool addButton() {
    const double k = sizes_.k;
    Group& button = row_.addGroup("storeButton");
    button.x = columnRight - 170 * k;
    auto& caption =
        button.add<Text>(TextParams{.text = app_.button.text,
                                    .font = std::string(systemFontBold),
                                    .fontSize = std::floor(40 * k) + app_.button.sizeOff});
    const bool big = caption.width() > 124;
    // A big pill grows with its caption, by 28 at most. With k at 1, a caption of 250 needs 298,
    // so 18 is added to 280, while one of 300 gets 308 and narrower margins.
    const double shortfall = std::clamp(caption.width() + 48 - 280 * k, 0.0, 28.0);
    auto& pill = button.add<Image>(interfaceDir + (big ? "pill-big.png" : "pill-small.png"),
                                   Size{big ? 280 * k + shortfall : 200 * k, 117 * k});
    // Pink marks this app, cyan a free one and green the rest.
    pill.fill = isSame_ ? pink : app_.isFree ? cyan : green;
    // The pill is made after the caption, whose width it needs, and would hide it if left in
    // front.
    pill.toBack();
    addTouchFeedback(button, {.disableTouchesBelow = true});
    context_.linkToStore(button, app_.appStoreLink);
    return big;
  }

  /// Puts a text under those that came before it.
  void stack(Text& text, double gap = 0) {
    text.setAnchor(0, 0);
    text.y = textsHeight_ + gap;
    // The height is counted after scaling: a title 60 high, shrunk to 0.9, takes 54. textsHeight_
    // is thus always the bottom of the last text, where the next one starts.
    textsHeight_ = text.y + text.height() * text.yScale;
  }

  void addTitle(Group& texts) {
    auto& title = texts.add<Text>(TextParams{.text = app_.title,
                                             .font = std::string(systemFontBold),
                                             .fontSize = sizes_.titleFontSize,
                                             .color = titleColor});
    // A long title is shrunk to stay on one line, 1000 wide to a scale of 0.89, and a short one is
    // never enlarged.
    if (title.width() > titleWidth) title.setScale(titleWidth / title.width());
    stack(title);
  }

  void addDescription(Group& texts, double width) {
    if (app_.description.empty()) return;
    stack(texts.add<Text>(TextParams{.text = app_.description,
                                     .fontSize = sizes_.textFontSize,
                                     .width = width,
                                     .color = textColor}));
  }

  void addVideoLink(Group& texts) {
    Group& link = texts.addGroup("watchVideo");
    auto& text = link.add<Text>(
        TextParams{.text = context_.language.getString("watch video", TextGroup::moreApps).text,
                   .font = std::string(systemFontBold),
                   .fontSize = sizes_.textFontSize,
                   .color = pink});
    stack(text, 8);
    // The unseen target is larger than the words, for easier touching: 25 more on the left and 45
    // on the right.
    createButton(link, {.shape = Size{text.width() + 70, text.height() + 80},
                        .x = -25,
                        .y = text.y + text.height() / 2 + 8,
                        .alpha = 0,
                        .anchorX = 0,
                        .isHitTestable = true});
    link.tap.set(context_.visit,
                 [&links = context_.links, address = app_.videoLink](const TapEvent&) {
                   links.openVideoLink(address);
                   return true;
                 });
  }

  void addIcon() {
    const char* file = settings_.onAndroid() ? "empty_icon_gp.png" : "empty_icon_ios.png";
    auto& placeholder =
        row_.add<Image>(interfaceDir + file, Size{sizes_.iconSide, sizes_.iconSide});
    placeholder.setPosition(iconCentre_);
    placeholder.fill = placeholderGrey;
    // This may run after the builder has gone, so the context and the link are copied. It returns
    // null for a file that is no picture, and the placeholder then stays.
    const auto show = [context = context_, &placeholder,
                       link = app_.appStoreLink](const ImageFile& image) {
      Node* icon = fadeInOver(placeholder, image);
      if (icon) context.linkToStore(*icon, link);
      return icon;
    };
    context_.pictures.add(placeholder, ImageKind::icon, id_, show);
  }

  static Node* fadeInOver(Node& placeholder, const ImageFile& file) {
    // Added to the placeholder's own parent, so the same position and size put it exactly on top.
    Image* icon = addAppImage(*placeholder.parent(), file, placeholder.size());
    if (!icon) return nullptr;
    icon->setPosition(placeholder.position());
    icon->alpha = 0;
    const auto hidePlaceholder = [&placeholder] { placeholder.visible = false; };
    // The placeholder is hidden only when the fade is complete, so no gap shows through the
    // half-transparent icon.
    gradualAlpha(*icon, {.alpha = 1, .dur = 250ms, .func = {placeholder, hidePlaceholder}});
    addTouchFeedback(*icon, {.sc = 1.15, .disableTouchesBelow = true});
    return icon;
  }

  const ListContext& context_;
  const RowSizes& sizes_;
  Group& row_;
  const std::string& id_;
  AppRecord app_;
  // This and the next two members are computed from context_, id_ and sizes_, which must stay
  // declared above them.
  const Settings& settings_ = context_.services.settings;
  const bool isSame_ = id_ == settings_.appLocalName;
  const Point iconCentre_{columnLeft + 20 + sizes_.iconSide / 2, 0};
  double textsHeight_ = 0;
};

}  // namespace

AppRows buildAppRows(const ListContext& context, Group& list, AppNames names) {
  const Services& services = context.services;
  const RowSizes& sizes =
      services.screen.pixelWidth < largeScreenPixels ? onSmallScreens : onLargeScreens;
  // A stable partition moves this app to the front and leaves the others in the order they came
  // in.
  std::stable_partition(names.begin(), names.end(), [&](const std::string& name) {
    return name == services.settings.appLocalName;
  });

  // A row's y is the centre of its icon, so the first icon's top edge is 40 below the banners.
  const double firstY = bannerHeight + 40 + sizes.iconSide / 2;
  double y = firstY;
  AppRows rows;
  Group& group = list.addGroup("rows");
  for (const bool bundles : {false, true}) {
    for (const std::string& name : names) {
      AppRecord app = context.data.getAppData(name);
      if (app.isBundle != bundles) continue;
      // True only for the first bundle, so the gap is added once. With the sizes for small
      // screens, it lies 440 below the last app, and the band starts 182 above its centre.
      if (bundles && !rows.firstBundleY) {
        y += bundleGap;
        rows.firstBundleY = y - sizes.iconSide / 2 - 72;
      }
      Group& row = group.addGroup("row " + name);
      row.y = std::exchange(y, y + sizes.pitch);
      RowBuilder(context, sizes, row, name, std::move(app)).build();
    }
  }
  // Each row counts a full pitch, the last one too: three apps and one bundle on a small screen
  // give 4 * 320 + 120 = 1400. Without names it is 0.
  rows.totalHeight = y - firstY;
  return rows;
}

}  // namespace jumblix::more_apps
