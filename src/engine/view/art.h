// Reads pictures and finds clips, by their path below the assets folder.
#pragma once

#include <QImage>
#include <string>

class QQmlEngine;

namespace DravikEngine {

namespace Art {

// The file's full name; empty when there is no such file below the assets folder, which is logged once.
QString Locate(const std::string& path);

// Empty when the picture is missing or cannot be read, which is logged once.
QSize NaturalSize(const std::string& path);

// With premultiplied alpha.
QImage Rasterise(const std::string& path, QSize size);

// Serves "image://art/" + path, for the QML types that want a URL, such as ImageParticle and BorderImage.
// A query "?r,g,b,a" multiplies the four channels.
void AddImageProvider(QQmlEngine& engine);

}  // namespace Art

}  // namespace DravikEngine
