#include "admin_tools/card_exporter.h"

#include <QSaveFile>

#include "base/log.h"
#include "base/text.h"
#include "config/settings.h"
#include "engine/io/data_folder.h"
#include "engine/view/screen.h"
#include "match/data/card_data.h"

namespace DravikEngine {
namespace {

constexpr double kPauseAfterDrawing = 0.001;
constexpr double kPauseAfterWriting = 0.002;

// On any system that the pictures may be written on.
bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kSpecial("/\\:\0", 4);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kSpecial) == std::string_view::npos;
}

}  // namespace

void CardExporter::OnBegin() {
  if (export_path.empty()) export_path = Settings::Get<std::string>("export_path");
  set_export_path((DataFolder::Path() / export_path).string());
  Start([this]() -> Task<> {
    set_running(true);
    co_await GenerateAll();
    texture.reset();
    set_running(false);
  });
}

Task<> CardExporter::GenerateAll() {
  Quality::SetLevel(static_cast<int>(Quality::Names().size()) - 1);
  texture.emplace(QSize(width, height));
  std::error_code error;
  std::filesystem::create_directories(export_path, error);
  if (error) co_return Fail(fmt::format("Cannot make the folder {}: {}", export_path, error.message()));

  const std::vector<const CardData*> cards = CardData::GetAllDeckbuilding();
  std::vector<std::string> refused;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const CardData& card = *cards[i];
    set_progress(static_cast<float>(i) / cards.size());
    if (!IsPlainFileName(card.id)) {
      refused.push_back(card.id);
      continue;
    }
    ShowText("Exporting: " + card.id);
    GenerateCard(card);
    co_await WaitSeconds(kPauseAfterDrawing);
    if (!ExportCard(card)) co_return;
    co_await WaitSeconds(kPauseAfterWriting);
  }

  set_progress(1);
  if (!refused.empty()) co_return Fail("Left out, since the id is no plain file name: " + Text::Join(refused, ", "));
  ShowText("Completed!");
}

void CardExporter::GenerateCard(const CardData& card) {
  card_ui->SetCard(&card, VariantData::Get(variant));
  export_texture = RenderToPicture(*render_cam, *texture);
}

bool CardExporter::ExportCard(const CardData& card) {
  const std::string path = fmt::format("{}/{}.png", export_path, card.id);
  QSaveFile file(QString::fromStdString(path));
  if (file.open(QIODevice::WriteOnly) && export_texture.save(&file, "PNG") && file.commit()) return true;
  Fail(fmt::format("Cannot write {}: {}", path,
                   export_texture.isNull() ? "nothing was drawn" : file.errorString().toStdString()));
  return false;
}

void CardExporter::ShowText(const std::string& text) {
  set_status(text);
  Log::Info("{}", text);
}

void CardExporter::Fail(const std::string& text) {
  set_failed(true);
  set_status(text);
  Log::Error("{}", text);
}

}  // namespace DravikEngine
