/*
 * Sends Qt input events straight to an offscreen window and steps the loop's frames so that the
 * scene can answer them. A target is resolved to a QQuickItem by walking the tree of drawn items,
 * or taken from the node it holds. Clicks, drags and typing first go through Reach, which finds a
 * point where a press would arrive and moves the pointer there. The pointer's place and the held
 * buttons are kept between events, so a press lands wherever the last move ended. Events carry the
 * loop's time, not the machine's.
 */
#include "support/screen/screen_fixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickWindow>

#include "base/text.h"
#include "engine/view/input_tracker.h"
#include "match/data/data_loader.h"

namespace DravikEngine::Testing {
namespace {

constexpr int kDragSteps = 8;
constexpr double kLongPressSeconds = 0.7;
constexpr double kFaded = 0.01;

// Qt's own modules, in the categories "qt.*", complain of the machine: of its fonts, sound and graphics.
void FailOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray category = context.category;
  // QML and SVG warnings stay failures although they share the prefix: "qt.qpa.fonts" is only
  // logged, "qt.qml.binding" fails the test.
  const bool of_the_machine =
      (category.startsWith("qt.") && !category.startsWith("qt.qml") && !category.startsWith("qt.svg")) ||
      message.contains("XDG_RUNTIME_DIR") || message.startsWith("PulseAudioService");
  if (type == QtDebugMsg || type == QtInfoMsg || of_the_machine) return Log::Info("{}", message.toStdString());
  ADD_FAILURE() << message.toStdString();
}

// The variables are set before the application is constructed, because Qt picks its platform
// there. The message handler goes in first too, so that warnings during construction are caught.
// QGuiApplication keeps the reference to argc, which must therefore outlive it.
QCoreApplication* MakeApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QML_DISABLE_DISK_CACHE", "1");
  qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
  // Several tests draw at once.
  qputenv("LP_NUM_THREADS", "2");
  Stage::PrepareProcess();
  qInstallMessageHandler(FailOnWarning);
  return new QGuiApplication(argc, argv);
}

Qt::MouseButton ToQt(MouseButton button) { return button == MouseButton::Left ? Qt::LeftButton : Qt::RightButton; }

// opacity() is an item's own value, so those of its ancestors are multiplied in, while isVisible()
// already takes them into account. An item at 0.5 in a panel at 0.01 comes to 0.005 and counts as
// hidden. Position plays no part: an item scrolled out of its list is still seen.
bool IsSeen(const QQuickItem& item) {
  double opacity = 1;
  for (const QQuickItem* above = &item; above; above = above->parentItem()) opacity *= above->opacity();
  return item.isVisible() && opacity > kFaded;
}

// An item without a "text" property gives an empty string.
std::string ShownText(QQuickItem& item) {
  if (const auto* label = dynamic_cast<Label*>(Node::Of(&item))) return label->GetText();
  return item.property("text").toString().toStdString();
}

// In the order drawn, so the topmost comes last.
void ForEachDrawn(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
  visit(item);
  QList<QQuickItem*> children = item.childItems();
  // The sort must be stable: siblings of equal z are drawn in the order of childItems, and
  // swapping them would change which one FindBelow takes for the topmost.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) ForEachDrawn(*child, visit);
}

// Most of a scene is hidden at any time, so a check that runs in every frame must not look there.
bool AnyVisible(QQuickItem& item, const std::function<bool(QQuickItem&)>& matches) {
  // An item below an invisible one is itself invisible, so the whole branch can be skipped.
  if (!item.isVisible()) return false;
  const QList<QQuickItem*> children = item.childItems();
  return matches(item) || std::ranges::any_of(children, [&](QQuickItem* child) { return AnyVisible(*child, matches); });
}

// From worst to best. The ids that the controls use inside themselves must not hide a screen's own.
enum class Fit { None, HiddenPart, Part, Hidden, Text, Shown };

// An id or objectName outranks a shown text only while its item is seen; a hidden one ranks below
// the text. A text must match in full: "Play" does not find "Play again".
Fit FitOf(QQuickItem& item, const QString& name) {
  const QQmlContext* context = qmlContext(&item);
  const bool has_id = context && context->nameForObject(&item) == name;
  if (has_id && context->baseUrl().path().contains("/src/ui/")) return IsSeen(item) ? Fit::Part : Fit::HiddenPart;
  if (has_id || item.objectName() == name) return IsSeen(item) ? Fit::Shown : Fit::Hidden;
  const bool is_text = item.isVisible() && item.inherits("QQuickText") && IsSeen(item);
  return is_text && ShownText(item) == name.toStdString() ? Fit::Text : Fit::None;
}

QQuickItem* FindBelow(QQuickItem& root, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  QQuickItem* best = nullptr;
  Fit best_fit = Fit::None;
  ForEachDrawn(root, [&](QQuickItem& item) {
    const Fit fit = FitOf(item, wanted);
    // At equal fit the item drawn later wins, unless it lies inside the best so far. Of two
    // "close" buttons side by side the upper is taken, but of an outer and an inner item with one
    // name, the outer. Testing `best` keeps items that fit nothing from winning at Fit::None.
    if (fit > best_fit || (best && fit == best_fit && !best->isAncestorOf(&item))) {
      best = &item;
      best_fit = fit;
    }
  });
  return best;
}

// Goes outwards through nested lists, so an outer list is measured after the inner one has moved.
// Only the vertical position is looked at.
void ScrollIntoView(QQuickItem& item) {
  for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
    if (!list->inherits("QQuickFlickable")) continue;
    const double y = item.mapToItem(list, item.boundingRect().center()).y();
    if (y > 0 && y < list->height()) continue;
    // With a list 400 high, contents of 1000 and contentY at 0, an item centred at 700 gives 0 +
    // 700 - 200 = 500, which puts it mid-list; one at 950 gives 750, held to the end at 600. The
    // max keeps the upper bound of clamp at 0 when the contents are shorter than the list.
    const double end = std::max(0.0, list->property("contentHeight").toDouble() - list->height());
    list->setProperty("contentY", std::clamp(list->property("contentY").toDouble() + y - list->height() / 2, 0.0, end));
  }
}

// A press counts when it lands on the item, in it, on what holds it, or on the face of the control whose text it is.
bool Reaches(const QQuickItem& hit, const QQuickItem& item) {
  if (&hit == &item || item.isAncestorOf(&hit) || hit.isAncestorOf(&item)) return true;
  // The equal sizes tell a face that fills its control from a smaller button that merely shares a
  // parent with the text.
  return item.inherits("QQuickText") && HandleKind(hit) == "Button" && hit.parentItem()->isAncestorOf(&item) &&
         hit.parentItem()->size() == hit.size();
}

}  // namespace

// window_ must stay declared before stage_, which is built on its window.
ScreenFixture::ScreenFixture() : IoFixture(MakeApplication), window_({1920, 1080}), stage_(window_.Window()) {
  // The loop's earlier poll runs first, so that whatever it changes in the scene is laid out in
  // the same poll.
  loop.poll_io = [this, poll = loop.poll_io] {
    poll();
    window_.Polish();
  };
  DataLoader::LoadData();
  // The window is off screen and gets no focus from a window manager, so the event is sent by
  // hand.
  QFocusEvent focus(QEvent::FocusIn);
  QCoreApplication::sendEvent(&window_.Window(), &focus);
}

ScreenFixture::~ScreenFixture() {
  for (const std::string& line : log.Problems()) {
    if (line.starts_with("There is no asset")) ADD_FAILURE() << line;
  }
}

void ScreenFixture::LoadScene(const std::string& name) {
  if (!loop.HasScene(name)) throw std::runtime_error("there is no scene " + name);
  loop.LoadScene(name);
  Frames(2);
}

void ScreenFixture::Load(const std::string& qml) {
  // The counter gives every snippet a scene name of its own, so one test can load several.
  const std::string name = "Snippet" + std::to_string(++snippets_);
  stage_.AddScene(name, qml);
  LoadScene(name);
}

void ScreenFixture::Frames(int count) {
  while (count-- > 0) loop.StepFrame();
}

void ScreenFixture::Resize(int width, int height) {
  window_.Resize({width, height});
  Frames();
}

// Lays the scene out first, so that callers read current sizes and positions. The full name is
// tried before it is split: a label "3/5" is found as it stands, while "friend_panel/close" falls
// through to the steps. Once a step finds nothing, the result stays null.
QQuickItem* ScreenFixture::Lookup(const Target& target) {
  window_.Polish();
  if (target.name_.empty()) return target.node_ ? &target.node_->Item() : nullptr;
  // A text may hold a slash too.
  if (QQuickItem* whole = FindBelow(stage_.Root(), target.name_)) return whole;
  QQuickItem* item = &stage_.Root();
  for (const std::string& step : Text::Split(target.name_, '/')) item = item ? FindBelow(*item, step) : nullptr;
  return item;
}

QQuickItem& ScreenFixture::Resolve(const Target& target) {
  if (QQuickItem* item = Lookup(target)) return *item;
  throw std::runtime_error("nothing in the scene " + loop.SceneName() + " is named '" + target.name_ + "'");
}

bool ScreenFixture::IsShown(const Target& target) {
  const QQuickItem* item = Lookup(target);
  return item && IsSeen(*item);
}

std::string ScreenFixture::TextOf(const Target& target) { return ShownText(Resolve(target)); }

bool ScreenFixture::ShowsText(const std::string& part) {
  return AnyVisible(stage_.Root(), [&](QQuickItem& item) {
    return item.inherits("QQuickText") && IsSeen(item) && ShownText(item).find(part) != std::string::npos;
  });
}

void ScreenFixture::WaitFor(const Target& target, double seconds) {
  const QString name = QString::fromStdString(target.name_);
  const bool is_plain = !name.isEmpty() && !name.contains('/');
  const auto fits = [&](QQuickItem& item) { return FitOf(item, name) != Fit::None; };
  // For a plain name the cheap walk over visible items comes first, as Lookup goes through hidden
  // ones too and would do so in every frame. It cannot decide alone, since it also matches an item
  // that has faded, so IsShown has the last word. Paths and nodes go straight to IsShown.
  if (!loop.RunUntil([&] { return (!is_plain || AnyVisible(stage_.Root(), fits)) && IsShown(target); }, seconds)) {
    throw std::runtime_error("'" + target.name_ + "' never appeared in the scene " + loop.SceneName());
  }
}

Vec2 ScreenFixture::CentreOf(const Target& target) {
  return Camera::WorldToScreen(Node::Of(&Resolve(target))->WorldPosition());
}

void ScreenFixture::Reach(const Target& target) {
  QQuickItem& item = Resolve(target);
  const std::string what = target.name_.empty() ? Describe(item) : "'" + target.name_ + "'";
  if (!IsSeen(item)) throw std::runtime_error(what + " is hidden");
  if (!item.isEnabled()) throw std::runtime_error(what + " is disabled");
  ScrollIntoView(item);

  // Its centre if that is free, else another part of it: the cards of a hand overlap.
  std::string obstacle = " is off the screen, or nothing there takes a press";
  // Up to 15 points are tried. For an item 100 wide and 200 high they begin at (50, 100), (50, 50)
  // and (50, 150), then move to x = 30.
  for (const double across : {0.5, 0.3, 0.7, 0.12, 0.88}) {
    for (const double down : {0.5, 0.25, 0.75}) {
      const QPointF point = item.mapToScene({item.width() * across, item.height() * down});
      const std::vector<QQuickItem*> items = stage_.Inputs().ItemsAt(point);
      // Only the first item that takes presses counts at each point. If it is not the target, the
      // next point is tried, and the error names the obstacle met last.
      const auto hit = std::ranges::find_if(items, [](auto* under) { return InputTracker::TakesPresses(*under); });
      if (hit == items.end()) continue;
      if (Reaches(**hit, item)) return MoveTo(FromQml<Vec2>(stage_.Root().mapFromScene(point)));
      obstacle = " is covered by " + Describe(**hit) + " of " + Describe(*(*hit)->parentItem()) + ", or takes no press";
    }
  }
  throw std::runtime_error(what + obstacle);
}

// The target is not looked up again after Reach, so a press that closes it is still followed by
// its release.
void ScreenFixture::Click(const Target& target, MouseButton button) {
  Reach(target);
  Press(button);
  Release(button);
}

void ScreenFixture::LongPress(const Target& target) {
  Reach(target);
  Press();
  loop.RunFor(kLongPressSeconds);
  Release();
}

// Unlike Click, this does not check whether the target is hidden or covered.
void ScreenFixture::Hover(const Target& target) {
  ScrollIntoView(Resolve(target));
  MoveTo(CentreOf(target));
}

// Starts from the point that Reach settled on, which need not be the centre. From (0, 0) to (80,
// 40) each of the 8 moves adds (10, 5), and the last lands exactly on `to`. Only `from` is
// scrolled to and checked.
void ScreenFixture::Drag(const Target& from, Vec2 to) {
  Reach(from);
  const Vec2 start = Pointer::Position();
  Press();
  for (int step = 1; step <= kDragSteps; ++step) MoveTo(Lerp(start, to, static_cast<float>(step) / kDragSteps));
  Release();
}

void ScreenFixture::Type(const Target& input, const std::string& text) {
  Click(input);
  SendKey(Qt::Key_A, {}, Qt::ControlModifier);
  SendKey(Qt::Key_Delete);
  // Goes by code points, so a character outside the basic plane arrives as one key and not as two
  // surrogate halves.
  for (const char32_t letter : QString::fromStdString(text).toUcs4()) {
    SendKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
  }
  Frames();
}

void ScreenFixture::Choose(const Target& dropdown, const std::string& option) {
  Click(dropdown);
  // Searches only the open list, since the same text may be shown elsewhere, as on the drop-down
  // itself.
  QQuickItem* row = FindBelow(Resolve("dropdown_options"), option);
  if (!row) throw std::runtime_error("there is no option " + option);
  Click(Node::Of(row));
}

void ScreenFixture::PressKey(Key key) {
  SendKey(InputTracker::KeyCode(key), key == Key::Space ? " " : "");
  Frames();
}

void ScreenFixture::Wheel(float notches) {
  // One notch is 120 units, so 0.5 gives 60. The unary plus makes an int of the enumerator before
  // the multiplication.
  QWheelEvent event(pointer_, pointer_, {}, {0, qRound(notches * +QWheelEvent::DefaultDeltasPerStep)}, held_, {},
                    Qt::NoScrollPhase, false);
  Send(event);
  Frames();
}

void ScreenFixture::MoveTo(Vec2 point) {
  // Callers give points in the stage root's coordinates; pointer_ is kept in the scene's, which
  // the events carry.
  pointer_ = stage_.Root().mapToScene({point.x, point.y});
  SendMouse(QEvent::MouseMove, Qt::NoButton);
}

void ScreenFixture::Press(MouseButton button) {
  // Qt counts the button among those held during its own press, but no longer during its release,
  // so held_ changes before the event is sent in both cases.
  held_.setFlag(ToQt(button));
  SendMouse(QEvent::MouseButtonPress, ToQt(button));
}

void ScreenFixture::Release(MouseButton button) {
  held_.setFlag(ToQt(button), false);
  SendMouse(QEvent::MouseButtonRelease, ToQt(button));
}

void ScreenFixture::SendMouse(QEvent::Type type, Qt::MouseButton button) {
  QMouseEvent event(type, pointer_, pointer_, pointer_, button, held_, {});
  Send(event);
  Frames();
}

void ScreenFixture::SendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    Send(event);
  }
}

void ScreenFixture::Send(QInputEvent& event) {
  // In milliseconds: 1.5 s becomes 1500. Qt tells double clicks and the speed of a flick by these
  // stamps, so with real time a gesture would depend on how fast the machine is.
  event.setTimestamp(static_cast<quint64>(loop.Now() * 1000));
  QCoreApplication::sendEvent(&window_.Window(), &event);
}

QImage ScreenFixture::Grab() {
  // Particles need a few drawings to load their pictures and build their nodes.
  for (int i = 0; i < 3; ++i) {
    window_.Draw();
    // Polls without stepping a frame of the loop between the drawings.
    loop.poll_io();
  }
  const QImage picture = window_.Draw();
  if (picture.isNull()) throw std::runtime_error("drawing needs a display: run the test under xvfb-run");
  return picture;
}

void ScreenFixture::Screenshot(const std::string& name) {
  const QString folder = qEnvironmentVariable("DRAVIK_SCREENSHOTS");
  // Returns before Grab, so a test that takes screenshots needs no display unless the variable is
  // set.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  EXPECT_TRUE(Grab().save(folder + "/" + QString::fromStdString(name) + ".png"));
}

}  // namespace DravikEngine::Testing
