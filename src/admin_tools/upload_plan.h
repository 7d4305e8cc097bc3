// Every request of an upload, in order, made before any is sent.
#pragma once

#include <string>
#include <vector>

namespace DravikEngine {

struct CardData;
struct DeckData;
struct LevelData;
struct PackData;
struct RewardData;
struct VariantData;

class UploadPlan {
 public:
  struct Post {
    std::string path;
    std::string tid;
    std::string json;
  };

  // One asset's posts.
  struct Step {
    std::string text;
    std::vector<Post> posts;
    bool is_card = false;
  };

  // Each adds all that is loaded of its kind. A record that cannot be made is logged and left out.
  void AddPacks();
  void AddCards();
  void AddVariants();
  void AddStarterDecks();
  void AddRewards();

  std::vector<Step> steps;
  std::vector<std::string> broken_cards;  // Their ids.
  int left_out = 0;                       // Records of any kind.

 private:
  void UploadPack(const PackData& pack);
  void UploadCard(const CardData& card);
  void UploadVariant(const VariantData& variant);
  void UploadDeck(const DeckData* deck);
  void UploadDeckReward(const DeckData& deck);
  void UploadLevelReward(const LevelData& level);
  void UploadReward(const RewardData& reward);

  // To the latest step. False when its record cannot be made.
  template <class T>
  bool AddPost(const char* path, const T& asset);
};

}  // namespace DravikEngine
