/*
 * Opens a pack dropped from the fan and lays its cards out. OpenPack starts one of two tasks:
 * OpenPackApi asks the back end and reveals what it answers, while OpenPackTest rolls the cards
 * here, reveals them and then writes them to the save. Both finish by having the fan reload. The
 * fan stays locked from RevealCards until StopReveal, which OnFrame calls on a press once the
 * cards have been seen.
 */
#include "packs/open_pack_menu.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "base/random.h"
#include "collection/trade.h"
#include "packs/hand_pack.h"
#include "ui/notification_panel.h"

namespace DravikEngine::UI {
namespace {

constexpr Vec2 kCardsComeFrom{0, -3};

// The list is taken by value, so RollPack can filter the same candidates again for the next slot.
std::vector<const CardData*> GetCardArray(std::vector<const CardData*> cards, const RarityData* rarity) {
  std::erase_if(cards, [rarity](const CardData* card) { return card->rarity != rarity; });
  return cards;
}

// The back end's own words where it gave a reason.
std::string WhyNotOpened(const Trade::Result& refusal) {
  std::string reason = refusal.status == 0     ? "The server could not be reached."
                       : refusal.error.empty() ? "The server refused to open it."
                                               : refusal.error;
  if (!reason.ends_with('.') && !reason.ends_with('!')) reason += '.';
  return "Your pack was not opened. " + reason;
}

}  // namespace

// The sign-in form says why.
void OpenPackMenu::OnBegin() {
  ApiClient::Get()->onSessionEnded.Subscribe(*this, [] { SceneNav::GoTo("LoginMenu"); });
}

void OpenPackMenu::OnFrame() {
  // all_of is true for no cards at all, so revealing must be tested too.
  set_all_revealed(revealing && std::ranges::all_of(PackCard::GetAll(), &PackCard::IsRevealed));
  if (all_revealed && Pointer::WasPressed()) StopReveal();
}

void OpenPackMenu::OpenPack(const std::string& pack_tid) {
  if (const PackData* pack = PackData::Get(pack_tid)) OpenPack(*pack);
}

void OpenPackMenu::OpenPack(const PackData& pack) {
  if (Trade::OwnedPacks(pack) > 0) Start(Authenticator::IsApi() ? OpenPackApi(&pack) : OpenPackTest(&pack));
}

Task<> OpenPackMenu::OpenPackApi(const PackData* pack) {
  // Taken off before the request goes out, so that another drop during the wait meets the lower
  // count. A refusal adds nothing back here; the reload at the end fetches the record again.
  Trade::User()->AddPack(pack->id, -1);
  set_opening(opening + 1);
  const Trade::Result result =
      co_await Trade::Post(ApiClient::Url("/users/packs/open"), ApiTool::ToJson(OpenPackRequest{pack->id}));
  set_opening(opening - 1);
  if (result.success) {
    RevealCards(*pack, ApiTool::JsonToArray<UserCardData>(result.data));
  } else {
    Log::Warning("The back end did not open a pack {}: {} {}", pack->id, result.status, result.error);
    NotificationPanel::Get()->Show(WhyNotOpened(result));
  }
  HandPackArea::Get()->LoadPacks();
}

Task<> OpenPackMenu::OpenPackTest(const PackData* pack) {
  const std::vector<UserCardData> cards = RollPack(*pack);
  // First, while the record still tells which of them are new.
  RevealCards(*pack, cards);
  const Trade::Result result = co_await Trade::ChangeSave([&](UserData& user) {
    user.AddPack(pack->id, -1);
    for (const UserCardData& line : cards) user.AddCard(line.tid, line.variant, line.quantity);
  });
  if (!result.success) {
    // The cards were dealt before the save, so a failed save has to clear them away.
    StopReveal();
    NotificationPanel::Get()->Show(result.error);
  }
  HandPackArea::Get()->LoadPacks();
}

std::vector<UserCardData> OpenPackMenu::RollPack(const PackData& pack) {
  const std::vector<const CardData*> candidates = CardData::GetAll(&pack);
  std::vector<UserCardData> cards;
  for (int slot = 0; slot < pack.cards; ++slot) {
    if (pack.type == PackType::Random) {
      const std::vector<const CardData*> of_rarity = GetCardArray(candidates, pack.DrawRarity(slot == 0));
      // The first slot is drawn with true, the others with false. A pick does not shrink the list,
      // so one card can come twice.
      const VariantData* variant = pack.DrawVariant();
      if (!of_rarity.empty()) cards.emplace_back(Random::Pick(of_rarity), variant);
    } else if (slot < std::ssize(candidates)) {
      // Here the list is dealt in order: 5 slots over 3 candidates give 3 cards.
      cards.emplace_back(candidates[slot], VariantData::GetDefault());
    }
  }
  return cards;
}

void OpenPackMenu::RevealCards(const PackData& pack, const std::vector<UserCardData>& cards) {
  int placed = 0;
  for (const UserCardData& line : cards) {
    const CardData* data = CardData::Get(line.tid);
    const VariantData* variant = VariantData::Get(line.variant);
    if (!data || !variant) continue;
    PackCard* card = card_prefab.Instantiate(*this);
    card->SetWorldPosition(kCardsComeFrom);
    card->SetCard(pack, *data, *variant);
    // placed moves on just for lines that are shown, so a skipped line leaves no gap. Being an
    // int, it selects the overload by index, not the one by opponent.
    const BoardRef* place = BoardRef::Get(BoardRefType::PackCard, placed++);
    card->SetTarget(place ? place->WorldPosition() : Vec2());
  }
  // Locking with nothing to show would leave the fan down, since OnFrame ends a reveal just while
  // revealing is set.
  if (placed == 0) return;
  HandPackArea::Get()->Lock(true);
  set_revealing(true);
}

void OpenPackMenu::StopReveal() {
  set_revealing(false);
  HandPackArea::Get()->Lock(false);
  for (PackCard* card : PackCard::GetAll()) card->Remove();
}

}  // namespace DravikEngine::UI
