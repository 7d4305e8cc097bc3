/*
 * Collects folders of QML before main and later registers their classes and files in the module
 * "Dravik". RegisterTypes takes the folders in the order added, for each the classes, then its
 * files, then those in its templates folder. Each file's name goes through ClaimName, so a clash
 * throws instead of replacing a type.
 */
#include "engine/view/qml_module.h"

#include <QDir>
#include <set>
#include <vector>

#include "engine/view/qml_root.h"
#include "engine/view/stage.h"

namespace DravikEngine::QmlModule {
namespace {

struct Folder {
  std::string path;
  void (*add_classes)();
};

// A static inside a function, because AddFolder runs during static initialisation, when a global
// vector might not be constructed yet.
std::vector<Folder>& Folders() {
  static std::vector<Folder> folders;
  return folders;
}

std::set<std::string> names;

std::map<std::string, QUrl> FilesIn(const std::string& folder) {
  std::map<std::string, QUrl> files;
  for (const QFileInfo& file : QDir(QString::fromStdString(QmlRoot() + ("/" + folder))).entryInfoList({"*.qml"})) {
    const QString path = file.filePath();
    // The name is that of the file up to its first dot. Built-in paths start with ":" and need
    // "qrc" in front to be a URL.
    files[file.baseName().toStdString()] = path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path);
  }
  return files;
}

void AddFiles(const std::string& folder) {
  for (const auto& [name, url] : FilesIn(folder)) {
    ClaimName(name);
    if (name == "Theme") {
      qmlRegisterSingletonType(url, "Dravik", 1, 0, name.c_str());
    } else {
      qmlRegisterType(url, "Dravik", 1, 0, name.c_str());
    }
  }
}

}  // namespace

bool AddFolder(const char* folder, void (*add_classes)()) {
  Folders().push_back({folder, add_classes});
  return true;
}

void ClaimName(const std::string& name) {
  if (!names.insert(name).second) throw SceneError("two classes or QML files are named " + name);
}

void RegisterTypes() {
  // Names that are already claimed show that an earlier call did the work.
  if (!names.empty()) return;
  // Lets an invokable operation take a std::string.
  QMetaType::registerConverter<QString, std::string>(&QString::toStdString);
  for (const Folder& folder : Folders()) {
    folder.add_classes();
    AddFiles(folder.path);
    AddFiles(folder.path + "/templates");
  }
}

bool HasType(const std::string& name) { return names.contains(name); }

std::map<std::string, QUrl> Scenes() { return FilesIn("scenes"); }

}  // namespace DravikEngine::QmlModule
