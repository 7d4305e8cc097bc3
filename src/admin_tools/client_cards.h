// The content editor's tools that work on the local card definitions. They report through the log.
//
// A character is four cards, whose `mytharid` is its number plus 0, 1000, 2000 and 3000. Whatever reads a `mytharid` as
// a number stops at the first that is none, logs it, and keeps what it had collected. Operations with an empty body
// hold a place for writers of asset files; those files are edited by hand.
#pragma once

#include <filesystem>

#include "match/data/card_data.h"

namespace DravikEngine {

struct ZorithCardData;

using CardList = std::vector<const CardData*>;

class ClientCardHandler {
 public:
  struct CardDataListWrapper {
    struct InternalData {
      std::string MytharID, Name, Title, ID, description;
      int mana = 0, attack = 0, hp = 0, CardLevel = 0;
      std::string TeamData_id, TeamData_title, RarityData_id, RarityData_title, art_full, art_board;
      std::vector<std::string> traits_id, traits_title, TraitStat_id, TraitStat_title, abilities;
      std::string text;
      int cost = 100;
      std::vector<std::string> packs;  // By id, as in any file.
      DRAVIK_FIELDS(MytharID, Name, Title, ID, description, mana, attack, hp, CardLevel, TeamData_id, TeamData_title,
                    RarityData_id, RarityData_title, art_full, art_board, traits_id, traits_title, TraitStat_id,
                    TraitStat_title, abilities, text, cost, packs)
    };

    std::vector<InternalData> cards;
    DRAVIK_FIELDS(cards)
  };

  void OnBegin() { LoadAllClientCards(); }
  // In the order of their `mytharid`.
  void LoadAllClientCards();
  CardList WithMytharID(const std::string& mytharID) const;

  // Whether exactly one local card has that number, and bears the server card's name.
  bool IsAny(const std::string& mytharID, const ZorithCardData& card) const;

  // Empty when the file is missing or cannot be read.
  static CardDataListWrapper Load(const std::filesystem::path& fromFile);
  static void Save(const CardList& list, const std::filesystem::path& path) {}
  // Only logs where the file would go.
  void SaveToFile() const;

  CardList AllCardData;
};

// Checks that a character's four levels are named alike.
struct CardRenamer {
  void GetLevels();
  // Leaves one entry in `Levels`, which is null when no card has the number.
  void FindMytharID();
  bool NeedRename(int base);
  void CheckAllCards();

  const ClientCardHandler& cardHandler;
  std::string MytharID;
  CardList Levels;
};

struct FindCardData {
  // A card is listed once for each of its name, id, title and `mytharid` that holds the text.
  void SearchCard();

  const ClientCardHandler& clientCardHandler;
  std::string serach;
  CardList CardData;
};

struct SyncCardsWithServer {
  void RemoveCards1();
  // Adds those whose number lies strictly between the two.
  void GenerateRemoveCardId(const CardList& list, int from, int to);
  void GetListMytharID(const std::string& mytharID, const CardList& list) {}

  const ClientCardHandler& cardHandler;
  CardList ToRemovecards;
};

struct AddCardMytharID {
  // In memory only. `start` is left at the next free number.
  void UpdateMytharID();

  CardList CardsCollection;
  int start = 0;
};

struct CardRemover {
  static std::vector<std::filesystem::path> LoadAllFileInDirectory(const std::filesystem::path& path,
                                                                   const std::string& fileType);
  static void RemoveByFileName(const std::string& name) {}
  static void RemoveByMytharID(const std::string& mytharID, const CardList& list) {}
};

struct AllCardLevelGenerator {
  const CardData* CreateCardAsset(const CardList& list) const { return nullptr; }

  CardList cardData;
};

struct ImageRenamer {
  void OnBegin() {}

  std::vector<std::string> spritesToDuplicate;
  CardList cards;
  std::string targetFolder = "Assets/DravikEngine/Resources/Cards/level1/";
  std::vector<std::string> spritesNotFound;
  CardList cardsNotFound;
};

}  // namespace DravikEngine
