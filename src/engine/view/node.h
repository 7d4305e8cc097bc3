// Node: any item of a scene, as C++ sees it. Behaviours and widget handles are nodes, and so is a plain Item.
#pragma once

#include <string>
#include <vector>

#include "base/owner.h"
#include "engine/view/geometry.h"

class QQuickItem;

namespace DravikEngine {

class Node {
 public:
  // The item's behaviour or handle, which lasts for as long as the item does. Null for null.
  static Node* Of(QQuickItem* item);

  virtual ~Node() = default;
  virtual QQuickItem& Item() const = 0;
  // For Ref<Node>.
  virtual Liveness Alive() const = 0;

  // Shows or hides it with all below it. A hidden behaviour gets no frames.
  void SetActive(bool active);
  // False too while something above it is hidden.
  bool IsActive() const;

  // Ends it, with all below it, at the end of the frame.
  void Destroy();
  void DestroyAfter(double seconds);
  // For a container of instantiated templates.
  void DestroyChildren();

  // Of the whole group below it.
  float Alpha() const;
  void SetAlpha(float alpha);

  // Of its centre; geometry.h describes the spaces. Anchors and layouts would move it back.
  Vec2 Position() const;
  void SetPosition(Vec2 local);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  // A screen point in the space in which this node's children have their Position.
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsWorldPoint(Vec2 world) const;

  Vec2 Size() const;
  void SetSize(Vec2 size);
  float Scale() const;
  void SetScale(float scale);
  // Degrees, anticlockwise.
  float Rotation() const;
  void SetRotation(float degrees);
  // Degrees about the horizontal (x) and the upright (y) axis, in perspective: for tilts and flips.
  void SetTilt(Vec2 degrees);

  // Among its siblings, the higher is drawn over the lower, and the later over the earlier.
  int Order() const;
  void SetOrder(int order);
  // Also its place in a Row, Column or Grid.
  void MoveToLastSibling();

  // A property that its QML declares, for looks that follow a state: SetFlag("selected", true).
  void SetFlag(const char* property, bool value);
  void SetNumber(const char* property, double value);
  void SetString(const char* property, const std::string& value);

  Node* Parent() const;
  void SetParent(Node& parent);
  std::vector<Node*> Children() const;

  // Behaviours or handles of that type: itself first, then those below it in the order declared.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (Node* node : Subtree()) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* Find() const {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  // The nearest above it.
  template <class T>
  T* FindParent() const {
    for (Node* node = Parent(); node; node = node->Parent()) {
      if (T* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }

 private:
  std::vector<Node*> Subtree() const;
};

}  // namespace DravikEngine
