/*
 * Draws a picture as one textured rectangle with its own shader. A change of a property or of the
 * size asks for an update, and a check before each frame does so when the picture has outgrown its
 * texture. updatePaintNode then works out the visible part, takes a texture of a fitting size from
 * the window's Textures and fills in the node's uniforms. Items that show the same path at the
 * same side share a texture, which stays in use for as long as a material holds it.
 */
#include "engine/view/picture_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGTexture>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <memory>

#include "engine/view/art.h"
#include "engine/view/screen.h"

namespace DravikEngine {
namespace {

// Both limits are powers of two, so rounding a side up to a power of two cannot pass the larger
// one.
constexpr unsigned kSmallestTexture = 64;
constexpr unsigned kLargestTexture = 4096;
// Only backdrops are this large, and they are never drawn much smaller.
constexpr int kLargestMipmapped = 1024;
// Textures that no picture shows are kept up to this many pixels, 128 MB, so that a screen opens quickly again.
constexpr qint64 kKeptPixels = 32'000'000;

// A window's textures, by path and longer side.
class Textures : public QObject {
 public:
  // The cache is a QObject child of its window, so it is found again among the children and ends
  // with the window. The class has no Q_OBJECT, hence the dynamic_cast.
  static Textures& Of(QQuickWindow& window) {
    for (QObject* child : window.children()) {
      if (auto* textures = dynamic_cast<Textures*>(child)) return *textures;
    }
    return *new Textures(window);
  }

  std::shared_ptr<QSGTexture> Get(const std::string& path, int side) {
    if (const auto found = textures_.find({path, side}); found != textures_.end()) return found->second;
    DropUnused();
    // The side bounds the longer edge: 300 by 100 at side 256 becomes 256 by 85. A very thin
    // picture would round to nothing, as 2000 by 4 at side 64 does, so each edge is at least 1.
    const QSize size = Art::NaturalSize(path).scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1});
    const bool mipmapped = side <= kLargestMipmapped;
    std::shared_ptr<QSGTexture> texture(window_.createTextureFromImage(
        Art::Rasterise(path, size), mipmapped ? QQuickWindow::TextureHasMipmaps : QQuickWindow::CreateTextureOption()));
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(mipmapped ? QSGTexture::Linear : QSGTexture::None);
    return textures_[{path, side}] = texture;
  }

 private:
  explicit Textures(QQuickWindow& window) : QObject(&window), window_(window) {
    // The textures belong to the scene graph's graphics device and must not be handed out once
    // that is gone.
    connect(&window, &QQuickWindow::sceneGraphInvalidated, this, [this] { textures_.clear(); });
  }

  // A use count of 1 means that only the map holds the texture. Nothing is dropped up to the
  // limit, and beyond it all unused ones go at once: one of 4096 by 4096 (16,777,216 pixels)
  // stays, two of them do not.
  void DropUnused() {
    const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    qint64 pixels = 0;
    for (const auto& entry : textures_) {
      const QSize size = entry.second->textureSize();
      if (unused(entry)) pixels += qint64{size.width()} * size.height();
    }
    if (pixels > kKeptPixels) std::erase_if(textures_, unused);
  }

  QQuickWindow& window_;
  std::map<std::pair<std::string, int>, std::shared_ptr<QSGTexture>> textures_;
};

// As picture.frag declares them, after the matrix.
struct Uniforms {
  // Premultiplied by alpha. These fields are copied into the shader's block as raw bytes, so their
  // order, sizes and lack of gaps must match the shader's declaration.
  std::array<float, 4> color;
  std::array<float, 4> shape;  // The centre and half the size of what is shown, in texture coordinates.
  // One value per axis, as texture coordinates stretch with the picture: a radius of 10 on 200 by
  // 100 is 0.05 across and 0.1 down.
  std::array<float, 2> radius;
  float grey;
  float noise_fade;

  auto operator<=>(const Uniforms&) const = default;
};

class PictureMaterial : public QSGMaterial {
 public:
  PictureMaterial() { setFlag(Blending); }

  QSGMaterialType* type() const override {
    // The address of this one object identifies the material, so all instances must share it.
    static QSGMaterialType type;
    return &type;
  }

  QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;

  int compare(const QSGMaterial* material) const override {
    const auto* other = static_cast<const PictureMaterial*>(material);
    // Zero lets the renderer treat two pictures as one material, so everything that affects the
    // look has to be compared. Textures are compared by address.
    const auto order = std::tie(texture, uniforms) <=> std::tie(other->texture, other->uniforms);
    return order == 0 ? 0 : order < 0 ? -1 : 1;
  }

  std::shared_ptr<QSGTexture> texture;
  Uniforms uniforms{};
};

class PictureShader : public QSGMaterialShader {
 public:
  PictureShader() {
    setShaderFileName(VertexStage, ":/picture.vert.qsb");
    setShaderFileName(FragmentStage, ":/picture.frag.qsb");
  }

  bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
    constexpr std::size_t kMatrixBytes = 16 * sizeof(float);
    Uniforms uniforms = static_cast<PictureMaterial*>(material)->uniforms;
    // Works on a copy, so that the opacity does not pile up in the material from frame to frame.
    // The colour is premultiplied, so alpha and the other channels are all scaled.
    for (float& channel : uniforms.color) channel *= state.opacity();
    char* block = state.uniformData()->data();
    std::memcpy(block, state.combinedMatrix().constData(), kMatrixBytes);
    std::memcpy(block + kMatrixBytes, &uniforms, sizeof uniforms);
    return true;
  }

  // Uploads of a new texture are still pending when it is first used, and have to be committed
  // before the draw.
  void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material, QSGMaterial*) override {
    *texture = static_cast<PictureMaterial*>(material)->texture.get();
    (*texture)->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
  }
};

QSGMaterialShader* PictureMaterial::createShader(QSGRendererInterface::RenderMode) const { return new PictureShader; }

// Geometry and material are members, and the flags that would make the scene graph delete them
// stay unset.
struct PictureNode : QSGGeometryNode {
  PictureNode() {
    setGeometry(&quad);
    setMaterial(&look);
  }

  QSGGeometry quad{QSGGeometry::defaultAttributes_TexturedPoint2D(), 4};
  PictureMaterial look;
};

}  // namespace

PictureItem::PictureItem() {
  setFlag(ItemHasContents);
  connect(this, &PictureItem::sourceChanged, this, [this] {
    // An invalid size has negative sides, which become 0, and WantedTextureSide then asks for no
    // texture.
    natural_size_ = Art::NaturalSize(source).expandedTo({0, 0});
    setImplicitSize(natural_size_.width(), natural_size_.height());
  });
  for (const auto changed :
       {&PictureItem::sourceChanged, &PictureItem::modeChanged, &PictureItem::colorChanged, &PictureItem::greyChanged,
        &PictureItem::noise_fadeChanged, &PictureItem::fill_amountChanged, &PictureItem::radiusChanged}) {
    connect(this, changed, this, &QQuickItem::update);
  }
  connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
  connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

// Nothing tells an item that one above it was scaled, so it looks before every drawing.
void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemSceneChange) return;
  // An item that moves to another window must stop listening to the old one. It gets no new
  // connection when it leaves for no window at all.
  disconnect(before_drawing_);
  if (!data.window) return;
  before_drawing_ = connect(data.window, &QQuickWindow::beforeSynchronizing, this, [this] {
    // Only growth counts: a picture that shrinks keeps its sharper texture.
    if (isVisible() && WantedTextureSide() > texture_side_) update();
  });
}

QRectF PictureItem::PictureRect() const {
  // In the order of Mode. A picture of 200 by 100 in an item of 100 by 100 lies at y 25 with
  // height 50 for Fit, at x -50 with width 200 for Crop, and fills the item for Stretch.
  constexpr Qt::AspectRatioMode kScaling[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                              Qt::IgnoreAspectRatio};
  QRectF rect({}, QSizeF(natural_size_).scaled(size(), kScaling[mode]));
  rect.moveCenter(boundingRect().center());
  return rect;
}

// Zero means that there is nothing to draw. Otherwise the item must be in a window, whose pixel
// ratio is read. A rectangle of 300 by 200 at ratio 2, full detail and no other scaling needs 600
// pixels and gets 1024; at detail 0.5 it needs 300 and gets 512.
int PictureItem::WantedTextureSide() const {
  if (natural_size_.isEmpty() || size().isEmpty()) return 0;
  double scale = window()->effectiveDevicePixelRatio() * Quality::Detail();
  // A negative scale mirrors the item without changing its size, hence the absolute value.
  for (const QQuickItem* item = this; item; item = item->parentItem()) scale *= std::abs(item->scale());
  const QRectF rect = PictureRect();
  const double side = std::min<double>(std::max(rect.width(), rect.height()) * scale, kLargestTexture);
  return static_cast<int>(std::max(std::bit_ceil(static_cast<unsigned>(side)), kSmallestTexture));
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const int wanted = isVisible() ? WantedTextureSide() : 0;
  // The side does not fall while the picture is drawn, so an animated scale does not rasterise at
  // each step down. A call while hidden or empty sets it back to 0 and gives up the node, and with
  // it the hold on the texture.
  texture_side_ = wanted == 0 ? 0 : std::max(texture_side_, wanted);
  if (texture_side_ == 0) {
    delete old;
    return nullptr;
  }

  const QRectF whole = PictureRect();
  const auto in_texture = [&](const QRectF& part) {
    return QRectF((part.x() - whole.x()) / whole.width(), (part.y() - whole.y()) / whole.height(),
                  part.width() / whole.width(), part.height() / whole.height());
  };
  QRectF shown = whole & boundingRect();
  // Taken before the fill cuts the width, so that the rounded corners stay those of the full shape
  // and a partial fill ends in a straight edge. For the Crop example of PictureRect the shape has
  // its centre at 0.5 and half a width of 0.25.
  const QRectF shape = in_texture(shown);
  shown.setWidth(shown.width() * fill_amount);

  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode;
  QSGGeometry::updateTexturedRectGeometry(&node->quad, shown, in_texture(shown));
  // The node holds its former texture until the assignment, so Get cannot drop that one meanwhile.
  node->look.texture = Textures::Of(*window()).Get(source, texture_side_);
  node->look.uniforms = {
      .color = {color.r * color.a, color.g * color.a, color.b * color.a, color.a},
      .shape = {float(shape.center().x()), float(shape.center().y()), float(shape.width() / 2),
                float(shape.height() / 2)},
      .radius = {float(radius / whole.width()), float(radius / whole.height())},
      .grey = grey ? 1.0f : 0.0f,
      .noise_fade = noise_fade,
  };
  node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
  return node;
}

}  // namespace DravikEngine
