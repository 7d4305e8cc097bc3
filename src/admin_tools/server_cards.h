// The content editor's tools that work on the card services' list of characters. They report through the log.
#pragma once

#include <memory>

#include "admin_tools/client_cards.h"
#include "services/mythar_requests.h"

namespace DravikEngine {

// One character of that list.
struct ZorithCardData {
  std::string name;
  std::string ImageAddress;  // Without folder and extension.
  std::string description;
  std::string MytharId;
  int cost = 0;

  std::string ToString() const;
};

// Shared, so that a record that is listed twice can be told from two that are equal.
using ServerCardList = std::vector<std::shared_ptr<const ZorithCardData>>;

struct PlayerDownloadedData {
  std::string name, playercardsdata, filename, ImageAddress;
  std::unique_ptr<HttpRequest> request;
};

struct DuplicationFinder {
  // By record, by name and by number. All but the first holder of each are reported.
  void FindAllDuplications() const;

  const ServerCardList& ServerCardData;
};

class CardGenerator {
 public:
  explicit CardGenerator(const ClientCardHandler& handler) : Dtataloder(handler) {}

  void GetAllMythars();
  void FindDuplications() const { DuplicationFinder{ServerCardData}.FindAllDuplications(); }
  void CompareWithClientCards() const;

  // Adds the row unless its number or its name is there already.
  void CreateServerCard(const API_Service::CardGame::mythars::Datum& item);
  // Reports the cards of `NewCardList` that repeat a picture or have no number.
  void CheckAllCardsData() const;
  void ArrangeRandomExistsCards();

  // These hold a place for writers of asset files.
  static Task<> RandomCardGenerator();
  void UpdateCardData(const ZorithCardData& server_card, const CardData* card) {}
  void CleanPreviouslyGenerateFiles() {}
  const CardData* CreateCardAsset(const ZorithCardData& server_card, const CardData* model) const { return nullptr; }

  int cardsdataFromServer = 0;
  int cardsGenerated = 0;
  int maxcard = 0;
  int currentpage = 0;
  ServerCardList ServerCardData;
  std::vector<std::string> filesOnServer, filesCreated;
  CardList ExistsCards, NewCardList;
  const ClientCardHandler& Dtataloder;
};

}  // namespace DravikEngine
