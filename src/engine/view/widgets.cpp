#include "engine/view/widgets.h"

#include <QColor>
#include <QFont>
#include <QQmlListReference>
#include <memory>
#include <unordered_map>

#include "base/log.h"
#include "engine/view/behaviour.h"
#include "engine/view/markup.h"
#include "engine/view/picture_item.h"
#include "engine/view/signal_relay.h"
#include "engine/view/stage.h"

namespace DravikEngine {
namespace {

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }
std::string ToStd(const QVariant& text) { return text.toString().toStdString(); }
PictureItem& AsPicture(QQuickItem& item) { return static_cast<PictureItem&>(item); }

std::unique_ptr<Widget> MakeHandle(QQuickItem& item) {
  const QByteArray kind = HandleKind(item);
  if (kind == "Label") return std::make_unique<Label>(item);
  if (kind == "Picture") return std::make_unique<Picture>(item);
  if (kind == "Button") return std::make_unique<Button>(item);
  if (kind == "Input") return std::make_unique<Input>(item);
  if (kind == "Toggle") return std::make_unique<Toggle>(item);
  if (kind == "Slider") return std::make_unique<Slider>(item);
  if (kind == "Dropdown") return std::make_unique<Dropdown>(item);
  if (kind == "ScrollList") return std::make_unique<ScrollList>(item);
  if (kind == "GridLayout") return std::make_unique<GridLayout>(item);
  if (kind == "Particles") return std::make_unique<Particles>(item);
  if (kind == "TriggerAnimator") return std::make_unique<TriggerAnimator>(item);
  return std::make_unique<Widget>(item);
}

}  // namespace

Node* Node::Of(QQuickItem* item) {
  static std::unordered_map<const QQuickItem*, std::unique_ptr<Widget>> handles;
  if (!item) return nullptr;
  if (auto* behaviour = qobject_cast<Behaviour*>(item)) return behaviour;
  std::unique_ptr<Widget>& handle = handles[item];
  if (!handle) {
    handle = MakeHandle(*item);
    QObject::connect(item, &QObject::destroyed, [item] { handles.erase(item); });
  }
  return handle.get();
}

QVariant Widget::Read(const char* property) const { return item_.property(property); }
void Widget::Write(const char* property, const QVariant& value) { item_.setProperty(property, value); }

void Widget::OnSignal(const char* signature, std::function<void()> callback) {
  auto* relay = new SignalRelay(item_, [alive = Alive(), callback = std::move(callback)] {
    if (!alive.expired()) callback();
  });
  QObject::connect(&item_, signature, relay, SLOT(Call()));
}

std::string Label::GetText() const { return markup_.empty() ? ToStd(Read("text")) : markup_; }

void Label::SetText(std::string_view text) {
  if (!Read("markup").toBool()) return Write("text", ToQt(text));
  markup_ = text;
  // Only rich text knows sizes in pixels; only styled text can shrink to fit, and it is far quicker.
  constexpr int kStyledText = 4;
  Write("textFormat", markup_.find("<size=") == std::string::npos ? kStyledText : static_cast<int>(Qt::RichText));
  Write("text", ToQt(MarkupToHtml(text)));
}

void Label::SetMarkup(bool markup) {
  if (markup == Read("markup").toBool()) return;
  Write("markup", markup);
  if (markup) return;
  markup_.clear();
  Write("textFormat", static_cast<int>(Qt::PlainText));
}

Color Label::GetColor() const { return FromQml<Color>(Read("color")); }
void Label::SetColor(Color color) { Write("color", ToQml(color)); }

void Label::SetFontSize(int pixels) {
  auto font = Read("font").value<QFont>();
  font.setPixelSize(pixels);
  Write("font", font);
}

std::string Picture::Source() const { return AsPicture(Item()).source; }
void Picture::SetSource(std::string_view path) { AsPicture(Item()).set_source(std::string(path)); }
Color Picture::GetColor() const { return AsPicture(Item()).color; }
void Picture::SetColor(Color color) { AsPicture(Item()).set_color(color); }
void Picture::SetMaterial(Material material) { AsPicture(Item()).set_grey(material == Material::Grey); }
float Picture::NoiseFade() const { return AsPicture(Item()).noise_fade; }
void Picture::SetNoiseFade(float share) { AsPicture(Item()).set_noise_fade(share); }
float Picture::FillAmount() const { return AsPicture(Item()).fill_amount; }
void Picture::SetFillAmount(float share) { AsPicture(Item()).set_fill_amount(Clamp01(share)); }

bool Control::IsInteractable() const { return Item().isEnabled(); }
void Control::SetInteractable(bool interactable) { Item().setEnabled(interactable); }

Button::Button(QQuickItem& item) : Control(item) {
  OnSignal(SIGNAL(clicked()), [this] { onClick(); });
}

std::string Button::GetText() const { return ToStd(Read("text")); }
void Button::SetText(std::string_view text) { Write("text", ToQt(text)); }

Input::Input(QQuickItem& item) : Control(item) {
  OnSignal(SIGNAL(textChanged()), [this] { onValueChanged(GetText()); });
  OnSignal(SIGNAL(accepted()), [this] { onSubmit(); });
}

std::string Input::GetText() const { return ToStd(Read("text")); }
void Input::SetText(std::string_view text) { Write("text", ToQt(text)); }
bool Input::IsFocused() const { return Item().hasActiveFocus(); }
void Input::Focus() { Item().forceActiveFocus(); }
void Input::Unfocus() { Item().setFocus(false); }

Toggle::Toggle(QQuickItem& item) : Control(item) {
  OnSignal(SIGNAL(checkedChanged()), [this] { onValueChanged(IsOn()); });
}

bool Toggle::IsOn() const { return Read("checked").toBool(); }
void Toggle::SetOn(bool on) { Write("checked", on); }

Slider::Slider(QQuickItem& item) : Control(item) {
  OnSignal(SIGNAL(valueChanged()), [this] { onValueChanged(Value()); });
  OnSignal(SIGNAL(pressedChanged()), [this] { Read("pressed").toBool() ? onPress() : onRelease(); });
}

float Slider::Value() const { return Read("value").toFloat(); }
void Slider::SetValue(float value) { Write("value", value); }
float Slider::Min() const { return Read("from").toFloat(); }
float Slider::Max() const { return Read("to").toFloat(); }

void Slider::SetRange(float min, float max) {
  Write("from", min);
  Write("to", max);
}

Dropdown::Dropdown(QQuickItem& item) : Control(item) {
  OnSignal(SIGNAL(currentIndexChanged()), [this] { onValueChanged(Value()); });
}

std::vector<std::string> Dropdown::Options() const { return FromQml<std::vector<std::string>>(Read("options")); }
void Dropdown::SetOptions(const std::vector<std::string>& options) { Write("options", ToQml(options)); }
int Dropdown::Value() const { return Read("currentIndex").toInt(); }

void Dropdown::SetValue(int index) {
  Write("currentIndex", std::max(0, std::min(index, static_cast<int>(Options().size()) - 1)));
}

Node& ScrollList::Content() const { return *Of(Read("content").value<QQuickItem*>()); }
void ScrollList::ScrollToTop() { QMetaObject::invokeMethod(&Item(), "scrollToTop"); }
void ScrollList::ScrollToBottom() { QMetaObject::invokeMethod(&Item(), "scrollToBottom"); }

int GridLayout::Columns() const { return Read("columns").toInt(); }
Vec2 GridLayout::Spacing() const { return {Read("spacing").toFloat(), Read("spacing").toFloat()}; }

bool Particles::IsPlaying() const { return Read("playing").toBool(); }
void Particles::Play() { Write("playing", true); }
void Particles::Stop() { Write("playing", false); }

void TriggerAnimator::SetTrigger(std::string_view name) {
  const QQmlListReference animations(&Item(), "animations");
  QObject* wanted = nullptr;
  for (qsizetype i = 0; i < animations.count(); ++i) {
    QMetaObject::invokeMethod(animations.at(i), "stop");
    if (animations.at(i)->objectName() == ToQt(name)) wanted = animations.at(i);
  }
  if (!wanted) return Log::Error("{} has no animation named {}", Describe(Item()), name);
  QMetaObject::invokeMethod(wanted, "start");
}

}  // namespace DravikEngine
