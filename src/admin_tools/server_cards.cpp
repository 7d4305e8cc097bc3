/*
 * Collects the server's characters and checks them for repeats and against the local cards.
 * ContentEditor hands each row of a reply to CreateServerCard, which fills ServerCardData; the
 * duplicate search and CompareWithClientCards then read that list and report. GetAllMythars sends
 * nothing itself, it just rewinds the page counter when the list is empty.
 */
#include "admin_tools/server_cards.h"

#include <set>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/runtime/wait.h"

namespace DravikEngine {
namespace {

std::string PictureName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

void ReportDuplication(const ZorithCardData& card, const std::string& key) {
  Log::Info("item {0} has a duplication in {1}", card.name, key);
}

void FindDuplicationsBy(const ServerCardList& cards, std::string ZorithCardData::*key) {
  std::set<std::string> seen;
  for (const auto& card : cards) {
    // Insertion fails for a key already seen, so three holders of one name give two reports.
    if (!seen.insert(*card.*key).second) ReportDuplication(*card, *card.*key);
  }
}

}  // namespace

std::string ZorithCardData::ToString() const {
  return fmt::format("name={}** description={}** ImageAddress={}", name, description, ImageAddress);
}

void DuplicationFinder::FindAllDuplications() const {
  Log::Info("Searching for Duplicated object");
  std::set<const ZorithCardData*> seen;
  for (const auto& card : ServerCardData) {
    if (!seen.insert(card.get()).second) ReportDuplication(*card, card->ToString());
  }
  Log::Info("Searching for Duplicated Name");
  FindDuplicationsBy(ServerCardData, &ZorithCardData::name);
  Log::Info("Searching for Duplicated MytharID");
  FindDuplicationsBy(ServerCardData, &ZorithCardData::MytharId);
}

void CardGenerator::GetAllMythars() {
  if (ServerCardData.empty()) currentpage = 1;
}

void CardGenerator::CompareWithClientCards() const {
  for (const auto& card : ServerCardData) Dtataloder.IsAny(card->MytharId, *card);
}

void CardGenerator::CreateServerCard(const API_Service::CardGame::mythars::Datum& item) {
  // An unreadable price is logged, and the card can still go in with cost 0.
  const std::optional<int> cost = Text::Parse(item.price);
  if (!cost) Log::Error("{} price={}", item.name, item.price);
  ZorithCardData card{item.name, PictureName(item.image), item.description, std::to_string(item.id), cost.value_or(0)};

  // The first row to hold a number or a name wins, and only rows that are added raise the counter.
  for (const auto& known : ServerCardData) {
    if (known->MytharId == card.MytharId || known->name == card.name) {
      return Log::Info("found duplication for {}", card.name);
    }
  }
  ServerCardData.push_back(std::make_shared<ZorithCardData>(std::move(card)));
  ++cardsdataFromServer;
}

void CardGenerator::CheckAllCardsData() const {
  std::set<std::string> pictures;
  for (const CardData* card : NewCardList) {
    // Folder and extension are ignored, so a/orc.png and b/orc.jpg count as one picture.
    const std::string picture = PictureName(card->art_full);
    if (!pictures.insert(picture).second) Log::Error("{} is in list", picture);
  }
  for (const CardData* card : NewCardList) {
    if (card->mytharid.empty()) Log::Error("card name={} has no mytharID", card->name);
  }
}

void CardGenerator::ArrangeRandomExistsCards() {
  // Swapping through references only moves cards about, so none is lost or doubled.
  for (const CardData*& card : ExistsCards) std::swap(card, Random::Pick(ExistsCards));
}

Task<> CardGenerator::RandomCardGenerator() { co_await WaitSeconds(0.1); }

}  // namespace DravikEngine
