// Scene fields: members of a behaviour that its QML fills in. One line each, with no semicolon; docs/screens.md.
//
//   DRAVIK_LINK(Label, title)            used like a Label*. A scene that leaves it out does not load.
//   DRAVIK_OPTIONAL_LINK(Node, glow)     may be null.
//   DRAVIK_LINKS(Picture, icons)         a list: `icons: [a, b]`, or `icons: row` for every Picture in that item.
//   DRAVIK_TEMPLATE(RankLine, line)      `line: RankLineView {}`, then `line.Instantiate(*parent)`.
//   DRAVIK_VALUE(float, speed, 4)        a plain member, with its default if it has one.
//
// A link's type is Node, a handle or a behaviour; a forward declaration will do. It turns null when its item ends.
// A value is a bool, number, enumeration, std::string, Color, Vec2 or a vector of these. QML bindings follow it when
// it is changed with `set_speed(2)`.
// The _AS forms take the name for QML last, for a member whose own begins with a capital or is one of Item's.
#pragma once

#include <QPointer>
#include <QVariant>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/view/node.h"

class QQmlComponent;

namespace DravikEngine {

class Behaviour;

class SceneField {
 public:
  SceneField(const SceneField&) = delete;

  // Finishes the wiring. Returns what is wrong with it, or nothing.
  virtual std::string Resolve() = 0;

 protected:
  SceneField(Behaviour* owner, const char* name, const char* type);
  ~SceneField() = default;

  const char* name_;
  const char* type_;
};

class LinkBase : public SceneField {
 public:
  LinkBase(Behaviour* owner, const char* name, const char* type, bool required)
      : SceneField(owner, name, type), required_(required) {}

  QObject* Wired() const { return wired_; }
  void Wire(QObject* object);
  std::string Resolve() override;

 protected:
  void Bind();

  Ref<Node> node_;

 private:
  QPointer<QObject> wired_;
  bool required_;
  bool resolved_ = false;
};

template <class T>
class Link final : public LinkBase {
 public:
  using LinkBase::LinkBase;

  T* get() const { return static_cast<T*>(node_.get()); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  void operator=(T* node) { node_ = node; }
};

class LinksBase : public SceneField {
 public:
  LinksBase(Behaviour* owner, const char* name, const char* type) : SceneField(owner, name, type) {}

  void Wire(const QVariant& wired) { wired_ = wired; }
  std::string Resolve() override;

 protected:
  std::vector<Node*> nodes_;

 private:
  QVariant wired_;
};

// Its items must last for as long as the behaviour does.
template <class T>
class Links final : public LinksBase {
 public:
  using LinksBase::LinksBase;

  struct Iterator {
    std::vector<Node*>::const_iterator at;

    T* operator*() const { return static_cast<T*>(*at); }
    void operator++() { ++at; }
    bool operator==(const Iterator&) const = default;
  };

  Iterator begin() const { return {nodes_.begin()}; }
  Iterator end() const { return {nodes_.end()}; }
  int size() const { return static_cast<int>(nodes_.size()); }
  bool empty() const { return nodes_.empty(); }
  T* operator[](int index) const { return static_cast<T*>(nodes_[index]); }
};

class TemplateBase : public SceneField {
 public:
  TemplateBase(Behaviour* owner, const char* name, const char* type) : SceneField(owner, name, type) {}

  QQmlComponent* Wired() const { return component_; }
  void Wire(QQmlComponent* component) { component_ = component; }
  std::string Resolve() override;

 protected:
  Node& Make(Node& parent) const;

 private:
  QQmlComponent* component_ = nullptr;
};

template <class T>
class Template final : public TemplateBase {
 public:
  using TemplateBase::TemplateBase;

  // Never null. Its behaviours have had their OnCreate. It ends with its parent, or by Destroy.
  T* Instantiate(Node& parent) const { return static_cast<T*>(&Make(parent)); }
};

// A QML type by its name ("Fireball"), for templates that data names. Null for an empty name, and for an unknown one,
// which is logged.
Node* Instantiate(const std::string& type, Node& parent);

// For a behaviour that a scene does not declare: made in C++ and put on `parent`, whose size it takes.
void Attach(Behaviour& behaviour, Node& parent);

template <class T>
T* AddBehaviour(Node& parent) {
  T* behaviour = new T;
  Attach(*behaviour, parent);
  return behaviour;
}

QVariantList ListFromQml(const QVariant& value);

template <class T>
T FromQml(const QVariant& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(value.toInt());
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value.value<T>();
  } else {
    T list;
    for (const QVariant& entry : ListFromQml(value)) list.push_back(FromQml<typename T::value_type>(entry));
    return list;
  }
}

template <>
std::string FromQml(const QVariant& value);
template <>
Color FromQml(const QVariant& value);
template <>
Vec2 FromQml(const QVariant& value);

template <class T>
QVariant ToQml(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return value;
  } else {
    QVariantList list;
    for (const auto& entry : value) list.push_back(ToQml(entry));
    return list;
  }
}

template <>
QVariant ToQml(const std::string& value);
template <>
QVariant ToQml(const Color& value);
template <>
QVariant ToQml(const Vec2& value);

}  // namespace DravikEngine

// `class Type`, since a member of the same name (UIPanel::Toggle) would otherwise hide the type.
// clang-format off
#define DRAVIK_LINK_FIELD(Type, name, qml_name, required)                            \
  Q_PROPERTY(QObject* qml_name READ qml_get_##name WRITE qml_set_##name)             \
  QObject* qml_get_##name() const { return name.Wired(); }                           \
  void qml_set_##name(QObject* qml_object) { name.Wire(qml_object); }                \
  ::DravikEngine::Link<class Type> name{this, #qml_name, #Type, required};

#define DRAVIK_LINK(Type, name) DRAVIK_LINK_FIELD(Type, name, name, true)
#define DRAVIK_LINK_AS(Type, name, qml_name) DRAVIK_LINK_FIELD(Type, name, qml_name, true)
#define DRAVIK_OPTIONAL_LINK(Type, name) DRAVIK_LINK_FIELD(Type, name, name, false)

#define DRAVIK_LINKS(Type, name)                                                     \
  Q_PROPERTY(QVariant name READ qml_get_##name WRITE qml_set_##name)                 \
  QVariant qml_get_##name() const { return {}; }                                     \
  void qml_set_##name(const QVariant& qml_items) { name.Wire(qml_items); }           \
  ::DravikEngine::Links<class Type> name{this, #name, #Type};

#define DRAVIK_TEMPLATE(Type, name)                                                  \
  Q_PROPERTY(QQmlComponent* name READ qml_get_##name WRITE qml_set_##name)           \
  QQmlComponent* qml_get_##name() const { return name.Wired(); }                     \
  void qml_set_##name(QQmlComponent* qml_component) { name.Wire(qml_component); }    \
  ::DravikEngine::Template<Type> name{this, #name, #Type};

#define DRAVIK_VALUE_PROPERTY(Type, name, qml_name)                                                     \
  Q_PROPERTY(QVariant qml_name READ qml_get_##name WRITE qml_set_##name NOTIFY qml_name##Changed)       \
  Q_SIGNAL void qml_name##Changed();                                                                    \
  QVariant qml_get_##name() const { return ::DravikEngine::ToQml<Type>(name); }                         \
  void qml_set_##name(const QVariant& qml_value) { set_##name(::DravikEngine::FromQml<Type>(qml_value)); } \
  void set_##name(Type new_value) {                                                                     \
    if (name == new_value) return;                                                                      \
    name = std::move(new_value);                                                                        \
    Q_EMIT qml_name##Changed();                                                                         \
  }

#define DRAVIK_VALUE(Type, name, ...) DRAVIK_VALUE_PROPERTY(Type, name, name) Type name{__VA_ARGS__};
#define DRAVIK_VALUE_AS(Type, name, initial, qml_name) DRAVIK_VALUE_PROPERTY(Type, name, qml_name) Type name{initial};
// clang-format on
