/*
 * Presents a Qt Quick item as a Node placed by its centre, with y up, where Qt counts from the top
 * left corner with y down. The accessors work on the item directly, so changes made from QML show
 * through. World positions go through Camera to screen space and then through the stage's root,
 * which takes in the scale and rotation of the items between. Removal is handed to the Loop.
 */
#include "engine/view/node.h"

#include <QMatrix4x4>

#include "base/log.h"
#include "engine/runtime/wait.h"
#include "engine/view/behaviour.h"
#include "engine/view/stage.h"

namespace DravikEngine {
namespace {

class Tilt : public QQuickTransform {
 public:
  explicit Tilt(QQuickItem& item) : QQuickTransform(&item), item_(item) { appendToItem(&item); }

  void Set(Vec2 degrees) {
    if (std::exchange(degrees_, degrees) != degrees) update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    const QPointF centre = item_.boundingRect().center();
    QTransform turn = QTransform::fromTranslate(centre.x(), centre.y());
    // QTransform applies the last call first: the centre moves to the origin, the turns follow,
    // and the centre goes back.
    turn.rotate(degrees_.x, Qt::XAxis).rotate(degrees_.y, Qt::YAxis).translate(-centre.x(), -centre.y());
    *matrix *= QMatrix4x4(turn);
  }

 private:
  QQuickItem& item_;
  Vec2 degrees_;
};

QPointF Centre(const QQuickItem* item) { return item ? QPointF(item->width(), item->height()) / 2 : QPointF(); }
QPointF ToPoint(Vec2 point) { return {point.x, point.y}; }
Vec2 ToVec(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }
Vec2 FlipY(Vec2 point) { return {point.x, -point.y}; }
QPointF FromScreen(const QQuickItem& item, Vec2 screen) {
  return item.mapFromItem(&Stage::Get().Root(), ToPoint(screen));
}

void SetDeclared(QQuickItem& item, const char* property, const QVariant& value) {
  // Qt stores an undeclared name as a dynamic property and returns false, so a misspelt name would
  // otherwise pass unnoticed.
  if (!item.setProperty(property, value)) Log::Error("{} has no property {}", Describe(item), property);
}

}  // namespace

void Node::SetActive(bool active) { Item().setVisible(active); }
// Also false while an ancestor is hidden, even after SetActive(true).
bool Node::IsActive() const { return Item().isVisible(); }

void Node::Destroy() {
  for (Behaviour* behaviour : FindAll<Behaviour>()) behaviour->Component::Remove();
  Loop::Get().Spawn<ItemOwner>(Item()).Remove();
}

void Node::DestroyAfter(double seconds) {
  // The node may be gone before the time is up, hence the Ref.
  Loop::Get().Start(After(seconds, [node = Ref<Node>(this)] {
    if (node) node->Destroy();
  }));
}

void Node::DestroyChildren() {
  for (Node* child : Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

float Node::Alpha() const { return static_cast<float>(Item().opacity()); }
void Node::SetAlpha(float alpha) { Item().setOpacity(alpha); }

// A 100 by 50 item at (170, 105) in a 400 by 300 parent has its centre at (220, 130), which is
// (20, -20) from the parent's and so (20, 20) here.
Vec2 Node::Position() const { return FlipY(ToVec(Item().position() + Centre(&Item()) - Centre(Item().parentItem()))); }

void Node::SetPosition(Vec2 local) {
  Item().setPosition(ToPoint(FlipY(local)) - Centre(&Item()) + Centre(Item().parentItem()));
}

Vec2 Node::WorldPosition() const {
  return Camera::ScreenToWorld(ToVec(Item().mapToItem(&Stage::Get().Root(), Centre(&Item()))));
}

void Node::SetWorldPosition(Vec2 world) {
  // FromScreen already counts from the parent's top left corner, so the parent's centre is not
  // added as in SetPosition. The node must have a parent.
  Item().setPosition(FromScreen(*Item().parentItem(), Camera::WorldToScreen(world)) - Centre(&Item()));
}

Vec2 Node::ScreenToLocal(Vec2 screen) const { return FlipY(ToVec(FromScreen(Item(), screen) - Centre(&Item()))); }

bool Node::ContainsWorldPoint(Vec2 world) const {
  return Item().contains(FromScreen(Item(), Camera::WorldToScreen(world)));
}

Vec2 Node::Size() const { return ToVec({Item().width(), Item().height()}); }
// The top left corner stays put: 20 pixels wider moves Position 10 to the right, so set the size
// before the position.
void Node::SetSize(Vec2 size) { Item().setSize({size.x, size.y}); }
float Node::Scale() const { return static_cast<float>(Item().scale()); }
void Node::SetScale(float scale) { Item().setScale(scale); }
// Qt turns clockwise for positive angles; here positive is anticlockwise.
float Node::Rotation() const { return static_cast<float>(-Item().rotation()); }
void Node::SetRotation(float degrees) { Item().setRotation(-degrees); }

void Node::SetTilt(Vec2 degrees) {
  for (QObject* child : Item().children()) {
    if (auto* tilt = dynamic_cast<Tilt*>(child)) return tilt->Set(degrees);
  }
  // The item owns its one Tilt, which later calls find among its children and reuse.
  if (degrees != Vec2()) (new Tilt(Item()))->Set(degrees);
}

int Node::Order() const { return static_cast<int>(Item().z()); }
void Node::SetOrder(int order) { Item().setZ(order); }

void Node::MoveToLastSibling() {
  // Counts among siblings of equal Order; a higher Order still draws on top.
  const QQuickItem* last = Item().parentItem()->childItems().constLast();
  if (last != &Item()) Item().stackAfter(last);
}

void Node::SetFlag(const char* property, bool value) { SetDeclared(Item(), property, value); }
void Node::SetNumber(const char* property, double value) { SetDeclared(Item(), property, value); }
void Node::SetString(const char* property, const std::string& value) {
  SetDeclared(Item(), property, QString::fromStdString(value));
}

Node* Node::Parent() const { return Of(Item().parentItem()); }

void Node::SetParent(Node& parent) {
  // The first call moves the item in the scene, the second its ownership, without which deleting
  // the old parent would delete it too. Its x and y are kept, now counted from the new parent.
  Item().setParentItem(&parent.Item());
  Item().setParent(&parent.Item());
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (QQuickItem* child : Item().childItems()) children.push_back(Of(child));
  return children;
}

std::vector<Node*> Node::Subtree() const {
  std::vector<Node*> nodes;
  ForEachItem(Item(), [&](QQuickItem& item) { nodes.push_back(Of(&item)); });
  return nodes;
}

}  // namespace DravikEngine
