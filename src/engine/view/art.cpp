/*
 * Turns a path below the assets folder into a file, a size or pixels. Each step rests on the one
 * before: Rasterise asks NaturalSize whether the picture can be read, and NaturalSize asks Locate
 * for the file. The image provider does the same for QML URLs and tints the result if the URL has
 * a query. Sizes and logged problems are kept in static containers for the life of the program.
 */
#include "engine/view/art.h"

#include <QImageReader>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSvgRenderer>
#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "base/log.h"
#include "config/settings.h"

namespace DravikEngine {
namespace {

void LogOnce(const std::string& problem) {
  static std::set<std::string> logged;
  if (logged.insert(problem).second) Log::Warning("{}", problem);
}

// Colours are not multiplied by `a`, so with less of it the picture adds light instead of covering.
void Multiply(QImage& image, float r, float g, float b, float a) {
  const auto times = [](int channel, float factor) { return qRound(static_cast<float>(channel) * factor); };
  // One span covers all rows, since pixels of 32 bits leave no padding between them. A picture
  // that could not be read has no bytes, and the loop does nothing.
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(times(qRed(pixel), r), times(qGreen(pixel), g), times(qBlue(pixel), b), times(qAlpha(pixel), a));
  }
}

class Provider : public QQuickImageProvider {
 public:
  Provider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override {
    const std::string path = id.section('?', 0, 0).toStdString();
    *size = Art::NaturalSize(path);
    // A request that gives only one side counts as empty too, and gets the natural size.
    QImage image = Art::Rasterise(path, wanted.isEmpty() ? *size : wanted);
    // Without a query the split yields a single empty entry, so nothing is tinted. "?1,1,1,0"
    // keeps the colours and clears alpha, which makes the picture purely additive.
    if (const QStringList tint = id.section('?', 1).split(','); tint.size() == 4) {
      Multiply(image, tint[0].toFloat(), tint[1].toFloat(), tint[2].toFloat(), tint[3].toFloat());
    }
    return image;
  }
};

}  // namespace

QString Art::Locate(const std::string& path) {
  const std::filesystem::path relative(path);
  const std::filesystem::path file = Settings::AssetsDir() / relative;
  std::error_code ignored;
  // Joining an absolute path would replace the assets folder, and any ".." is refused, even in
  // "a/../b.png".
  if (relative.is_relative() && std::ranges::count(relative, "..") == 0 && is_regular_file(file, ignored)) {
    return QString::fromStdString(absolute(file).string());
  }
  LogOnce("There is no asset " + path);
  return {};
}

QSize Art::NaturalSize(const std::string& path) {
  static std::map<std::string, QSize> sizes;
  // The entry goes in before the file is looked for, so a failure is remembered as an empty size
  // and the disk is not asked again.
  const auto [entry, is_new] = sizes.try_emplace(path);
  if (!is_new || path.empty()) return entry->second;
  const QString file = Locate(path);
  if (file.isEmpty()) return {};
  entry->second = file.endsWith(".svg") ? QSvgRenderer(file).defaultSize() : QImageReader(file).size();
  if (entry->second.isEmpty()) LogOnce("Cannot read the picture " + path);
  return entry->second;
}

QImage Art::Rasterise(const std::string& path, QSize size) {
  if (NaturalSize(path).isEmpty()) return {};
  const QString file = Locate(path);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, which would show through the clear parts of the picture.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  if (file.endsWith(".svg")) {
    QSvgRenderer(file).render(&painter);
  } else {
    painter.drawImage(0, 0, QImage(file).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return image;
}

// The engine takes ownership of the provider.
void Art::AddImageProvider(QQmlEngine& engine) { engine.addImageProvider("art", new Provider); }

}  // namespace DravikEngine
