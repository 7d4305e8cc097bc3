// The QML module "Dravik": the classes and .qml files of every library that dravik_screens made.
#pragma once

#include <qqml.h>

#include <QQmlComponent>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>

namespace DravikEngine::QmlModule {

// Called by generated code, before main.
bool AddFolder(const char* folder, void (*add_classes)());

// Throws SceneError when a class or a file has had that name.
void ClaimName(const std::string& name);

template <class T>
void AddClass() {
  if constexpr (std::is_default_constructible_v<T>) {
    const char* name = T::staticMetaObject.className();
    if (const char* colon = std::strrchr(name, ':')) name = colon + 1;
    if (const int own = T::staticMetaObject.indexOfClassInfo("QmlName"); own >= 0) {
      name = T::staticMetaObject.classInfo(own).value();
    }
    ClaimName(name);
    qmlRegisterType<T>("Dravik", 1, 0, name);
  }
}

// Only the first call does anything.
void RegisterTypes();
bool HasType(const std::string& name);

// The files of scenes/, by name.
std::map<std::string, QUrl> Scenes();

}  // namespace DravikEngine::QmlModule
