/*
 * Wires the fields of a behaviour to what its QML assigns, and converts values between QML and
 * C++. Each field adds itself to its owner's list on construction; QML then calls Wire, and
 * Resolve checks types and returns an error text or nothing. Types are compared by name, and the
 * static casts in the headers rely on that check.
 */
#include "engine/view/fields.h"

#include <fmt/core.h>

#include <QColor>
#include <QJSValue>

#include "engine/view/behaviour.h"
#include "engine/view/stage.h"

namespace DravikEngine {
namespace {

// With no colon, lastIndexOf gives -1 and the whole name is kept.
QByteArrayView Unqualified(QByteArrayView name) { return name.sliced(name.lastIndexOf(':') + 1); }

// By name, so that a header need only declare the types that it links to.
bool IsA(const QObject* object, const char* type) {
  const auto* item = qobject_cast<const QQuickItem*>(object);
  if (!item) return false;
  const QByteArrayView wanted = Unqualified(type);
  if (wanted == QByteArrayView("Node")) return true;
  // An item that is no Behaviour must match its handle kind exactly; a Behaviour may also match by
  // a base class.
  if (!qobject_cast<const Behaviour*>(item)) return QByteArrayView(HandleKind(*item)) == wanted;
  for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
    if (Unqualified(meta->className()) == wanted) return true;
  }
  return false;
}

}  // namespace

SceneField::SceneField(Behaviour* owner, const char* name, const char* type) : name_(name), type_(type) {
  owner->fields_.push_back(this);
}

void LinkBase::Wire(QObject* object) {
  wired_ = object;
  // Before Resolve the object is only remembered. Afterwards a new assignment from QML takes
  // effect at once.
  if (resolved_) Bind();
}

void LinkBase::Bind() { node_ = IsA(wired_, type_) ? Node::Of(static_cast<QQuickItem*>(wired_.get())) : nullptr; }

std::string LinkBase::Resolve() {
  resolved_ = true;
  // A node assigned from C++ also satisfies a required link. An optional one may stay empty, but
  // if wired to the wrong type it still fails below.
  if (!wired_) return required_ && !node_ ? fmt::format("{} is not wired", name_) : "";
  Bind();
  return node_ ? "" : fmt::format("{} is not a {}", name_, type_);
}

std::string LinksBase::Resolve() {
  const QVariant wired = std::exchange(wired_, {});
  // A single item is taken as a container, even if it is of the wanted type itself.
  if (auto* container = qobject_cast<QQuickItem*>(wired.value<QObject*>())) {
    const auto collect = [&](const auto& self, const QQuickItem& parent) -> void {
      for (QQuickItem* child : parent.childItems()) {
        // A Repeater puts its items beside itself, under the same parent, so they are found
        // without it.
        if (child->inherits("QQuickRepeater")) continue;
        // The search stops at a match: a Picture inside a Picture is not listed, while one inside
        // a plain item is.
        IsA(child, type_) ? nodes_.push_back(Node::Of(child)) : self(self, *child);
      }
    };
    collect(collect, *container);
    return "";
  }
  for (const QVariant& entry : ListFromQml(wired)) {
    auto* object = entry.value<QObject*>();
    if (!IsA(object, type_)) return fmt::format("an entry of {} is not a {}", name_, type_);
    nodes_.push_back(Node::Of(static_cast<QQuickItem*>(object)));
  }
  return "";
}

std::string TemplateBase::Resolve() { return component_ ? "" : fmt::format("{} is not wired", name_); }

Node& TemplateBase::Make(Node& parent) const {
  QQuickItem& item = Stage::Get().Create(*component_, parent.Item());
  // Template::Instantiate casts the result without a check of its own.
  if (!IsA(&item, type_)) throw SceneError(fmt::format("the root of the template {} is not a {}", name_, type_));
  return *Node::Of(&item);
}

Node* Instantiate(const std::string& type, Node& parent) {
  QQmlComponent* component = type.empty() ? nullptr : Stage::Get().FindType(type);
  return component ? Node::Of(&Stage::Get().Create(*component, parent.Item())) : nullptr;
}

void Attach(Behaviour& behaviour, Node& parent) {
  // The QML engine calls classBegin and componentComplete only for what it makes itself, so this
  // enters by hand, after parent and size are set.
  behaviour.SetParent(parent);
  behaviour.SetSize(parent.Size());
  Stage::Get().Enter({&behaviour});
}

QVariantList ListFromQml(const QVariant& value) {
  // An array written in QML can arrive wrapped in a QJSValue, which must be unwrapped before it
  // converts to a list.
  return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant().toList()
                                                             : value.toList();
}

template <>
std::string FromQml(const QVariant& value) {
  return value.toString().toStdString();
}

template <>
Color FromQml(const QVariant& value) {
  const auto color = value.value<QColor>();
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

template <>
Vec2 FromQml(const QVariant& value) {
  const QPointF point = value.toPointF();
  return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

template <>
QVariant ToQml(const std::string& value) {
  return QString::fromStdString(value);
}

template <>
QVariant ToQml(const Color& value) {
  // QColor takes channels from 0 to 1, so a brighter colour such as 1.5 reads back in QML as 1.
  return QColor::fromRgbF(Clamp01(value.r), Clamp01(value.g), Clamp01(value.b), Clamp01(value.a));
}

template <>
QVariant ToQml(const Vec2& value) {
  return QPointF(value.x, value.y);
}

}  // namespace DravikEngine
