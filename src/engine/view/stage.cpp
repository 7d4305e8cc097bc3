/*
 * Ties Qt Quick to the game loop: the stage owns the QML engine and the root item, and registers
 * the scenes with the loop. A scene or template is compiled once into types_ and made by Create,
 * during which behaviours report themselves through Collect. Enter then resolves their fields and
 * hands them to the loop together. Each frame, the Driver moves input and QML's animations on by
 * the loop's time. PrepareProcess has to run before the first window draws, and one stage can
 * exist at a time.
 */
#include "engine/view/stage.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <cassert>

#include "base/game_tool.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/view/art.h"
#include "engine/view/behaviour.h"
#include "engine/view/camera_resize.h"
#include "engine/view/input_tracker.h"
#include "engine/view/qml_module.h"
#include "engine/view/screen.h"
#include "engine/view/stage_root.h"

namespace DravikEngine {
namespace {

// Set for the life of the one stage; Stage::Get relies on it.
Stage* current = nullptr;

constexpr int kPersistentOrder = 1000;

// Makes QML's animations, timers and particles follow the loop's time.
class LoopAnimations : public QAnimationDriver {
 public:
  LoopAnimations() {
    install();
    // While only pauses and timers run, Qt would leave the driver and sleep on the real clock.
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
  }

  void Advance(double seconds) {
    // Time that passes while the driver is stopped is not counted.
    if (!isRunning()) return;
    elapsed_ += seconds;
    // Makes Qt read elapsed() and move its animations to that time.
    advance();
  }

  // Rounds the sum and not each step, so errors do not add up: 60 frames of 1/60 s give 1000 ms,
  // where rounded steps of 17 would give 1020.
  qint64 elapsed() const override { return std::llround(elapsed_ * 1000); }

 private:
  QVariantAnimation endless_;
  double elapsed_ = 0;
};

}  // namespace

// The loop's first component, so that every other sees this frame's input.
class Stage::Driver : public Component {
 public:
  // Input and animations have to go on when the scene changes.
  explicit Driver(InputTracker& input) : input_(input) { KeepAcrossScenes(); }

 private:
  void OnFrame() override {
    input_.BeginFrame();
    animations_.Advance(Loop::Get().Delta());
  }

  InputTracker& input_;
  LoopAnimations animations_;
};

void Stage::LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  // The video decoder reports each of its steps.
  if (type == QtDebugMsg) return;
  // Qt names whole addresses, such as a page opened with the platform's token in it.
  Log::Write(type == QtInfoMsg ? Log::Level::Info : Log::Level::Warning,
             Text::WithoutQueryValues(message.toStdString()));
}

// Qt reads these settings when it first starts media and the scene graph, so later changes would
// have no effect.
void Stage::PrepareProcess() {
  // The GStreamer back end crashes where its plug-ins are missing.
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  // Drawing on the main thread: items need no locks, and Qt installs no animation driver of its own.
  qputenv("QSG_RENDER_LOOP", "basic");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  qInstallMessageHandler(LogQtMessage);
}

Stage::Stage(QQuickWindow& window)
    : window_(window), engine_(std::make_unique<QQmlEngine>()), root_(std::make_unique<StageRoot>()) {
  assert(!current);
  QmlModule::RegisterTypes();
  // Set before Quality::Restore, which reaches the root through Stage::Get. The root must exist by
  // then too.
  current = this;
  GameTool::SetFxPipeline(true);
  window.setColor(Qt::black);
  root_->setParentItem(window.contentItem());
  root_->setClip(true);
  Quality::Restore();
  // Names the root for QML, and so has to come before any component is created.
  engine_->rootContext()->setContextProperty("stage", root_.get());
  Art::AddImageProvider(*engine_);
  input_ = std::make_unique<InputTracker>(*root_);

  Loop& loop = Loop::Get();
  driver_ = &loop.Spawn<Driver>(*input_);
  loop.Spawn<CameraResize>(*root_);

  std::map<std::string, QUrl> scenes = QmlModule::Scenes();
  const auto add = [&](const std::string& name) {
    // Taking the entry out of the map means that the loop below adds each scene once, after the
    // two named first and in order of name. A name without a file is passed over.
    const auto scene = scenes.extract(name);
    if (!scene) return;
    loop.AddScene(scene.key(), [this, url = scene.mapped()] {
      std::unique_ptr<QQmlComponent>& component = types_[url.toString().toStdString()];
      // Compiled when the scene is first built, and kept under its URL for later visits.
      if (!component) component = std::make_unique<QQmlComponent>(engine_.get(), url);
      BuildScene(*component);
    });
  };
  add("Intro");
  add("LoginMenu");
  while (!scenes.empty()) add(scenes.begin()->first);
}

// Components may hold items, and behaviours use the stage to their last call, so the loop is emptied first.
Stage::~Stage() {
  Loop::Get().RemoveAll();
  // The tracker was made on the root, so it goes before it.
  input_.reset();
  root_.reset();
  current = nullptr;
}

Stage& Stage::Get() {
  assert(current);
  return *current;
}

void Stage::AddScene(const std::string& name, const std::string& qml) {
  // The space in the key keeps scenes apart from template names. The callback refers to the
  // component itself, which stays where it is when types_ grows.
  QQmlComponent& component = *(types_["scene " + name] = Compile(qml));
  Loop::Get().AddScene(name, [this, &component] { BuildScene(component); });
}

std::unique_ptr<QQmlComponent> Stage::Compile(const std::string& qml) const {
  auto component = std::make_unique<QQmlComponent>(engine_.get());
  // The imports stand on the same line as the text, so that line numbers in QML errors match it.
  // Errors are not looked at here: Create throws on them.
  component->setData(QByteArray::fromStdString("import QtQuick; import QtQuick.Layouts; import Dravik; " + qml), {});
  return component;
}

void Stage::BuildScene(QQmlComponent& component) {
  scene_ = &Create(component, *root_);
  // The owner is a component of the loop, so the scene's items are deleted when the loop drops it.
  Loop::Get().Spawn<ItemOwner>(*scene_);
}

// The root stands in while there is no scene.
Node& Stage::Scene() const { return *Node::Of(scene_ ? scene_.get() : root_.get()); }

Node* Stage::AddPersistent(const std::string& type) {
  Node* node = Instantiate(type, *Node::Of(root_.get()));
  if (!node) return nullptr;
  node->SetOrder(kPersistentOrder);
  for (Behaviour* behaviour : node->FindAll<Behaviour>()) behaviour->KeepAcrossScenes();
  return node;
}

QQmlComponent* Stage::FindType(const std::string& name) {
  // An unknown name gets a null entry too, so it is warned about once and later calls just return
  // null.
  const auto [entry, is_new] = types_.try_emplace(name);
  if (is_new && QmlModule::HasType(name)) entry->second = Compile(name + " {}");
  if (is_new && !entry->second) Log::Warning("There is no template named {}", name);
  return entry->second.get();
}

QQuickItem& Stage::Create(QQmlComponent& component, QQuickItem& parent) {
  if (!component.isReady()) throw SceneError(component.errorString().trimmed().toStdString());

  std::vector<QPointer<Behaviour>> behaviours;
  // Creating one item can lead to creating another, so the outer list is put aside and restored
  // below. Each Create enters only its own behaviours.
  auto* const outer = std::exchange(collecting_, &behaviours);
  QQmlContext* context = component.creationContext();
  std::unique_ptr<QObject> object(component.beginCreate(context ? context : engine_->rootContext()));
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) {
    // The parent is set between beginCreate and completeCreate, so that bindings to it find it
    // when they are evaluated. The second call sets the QObject parent, which owns the item.
    item->setParentItem(&parent);
    item->setParent(&parent);
    // A scene fills the stage without saying so.
    if (&parent == root_.get())
      item->property("anchors").value<QObject*>()->setProperty("fill", QVariant::fromValue(&parent));
  }
  if (object) component.completeCreate();
  collecting_ = outer;
  // Until the release below, a throw here or in Enter deletes the item with all that it holds.
  if (!item || component.isError()) throw SceneError("no item was made: " + component.errorString().toStdString());

  Enter(behaviours);
  return *static_cast<QQuickItem*>(object.release());
}

// False when nothing is being created, so that the caller knows its behaviour was not taken.
bool Stage::Collect(Behaviour& behaviour) {
  if (collecting_) collecting_->emplace_back(&behaviour);
  return collecting_ != nullptr;
}

void Stage::Enter(const std::vector<QPointer<Behaviour>>& behaviours) {
  // All fields are resolved before any behaviour starts, and the faults are thrown as one error, a
  // line for each.
  std::vector<std::string> faults;
  for (const Behaviour* behaviour : behaviours) {
    if (!behaviour) continue;
    for (SceneField* field : behaviour->fields_) {
      if (std::string fault = field->Resolve(); !fault.empty()) faults.push_back(Describe(*behaviour) + ": " + fault);
    }
  }
  if (!faults.empty()) throw SceneError(Text::Join(faults, "\n"));

  Loop::Get().CreateTogether([&] {
    for (Behaviour* behaviour : behaviours) {
      // Checked again, as a behaviour can be gone by the time its turn comes.
      if (!behaviour) continue;
      // Comes before Adopt, so that a hidden behaviour is already inactive when the loop takes it.
      behaviour->SetComponentActive(behaviour->isVisible());
      Loop::Get().Adopt(*behaviour);
    }
  });
}

ItemOwner::ItemOwner(QQuickItem& item) : item_(&item) {}
ItemOwner::~ItemOwner() { delete item_.get(); }

// Goes depth first, the parent before its children. The child list is a copy taken after the
// visit, so children that the visit adds are visited too, but a visit must not delete a sibling
// still to come.
void ForEachItem(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
  visit(item);
  for (QQuickItem* child : item.childItems()) ForEachItem(*child, visit);
}

QByteArray HandleKind(const QQuickItem& item) {
  // Qt's own Grid declares no handleKind, so it is known by its class. Other items without the
  // property give an empty kind.
  return item.inherits("QQuickGrid") ? "GridLayout" : item.property("handleKind").toByteArray();
}

std::string Describe(const QQuickItem& item) {
  // Cuts the namespace and the suffix that QML adds: "DravikEngine::PictureItem" becomes
  // "PictureItem", and "Shop_QMLTYPE_12" becomes "Shop".
  QString text = QString(item.metaObject()->className()).section("::", -1).section("_QML", 0, 0);
  const QQmlContext* context = qmlContext(&item);
  // The objectName comes first, and the QML id serves when there is none.
  const QString name = item.objectName().isEmpty() && context ? context->nameForObject(&item) : item.objectName();
  if (!name.isEmpty()) text += " '" + name + "'";
  if (context && !context->baseUrl().fileName().isEmpty()) text += " in " + context->baseUrl().fileName();
  return text.toStdString();
}

}  // namespace DravikEngine
