/*
 * Fetches the counts of cards for sale from a scripted server and checks when they are replaced. A
 * count is 0 until a reply gives one.
 */
#include "services/card_capacity.h"

#include "accounts/api_client.h"
#include "support/io/io_fixture.h"
#include "support/services/scripted_services.h"

namespace DravikEngine::Testing {
namespace {

class CardsForSale : public IoTest, public ScriptedServices {};

TEST_F(CardsForSale, OnlyAReadableReplyReplacesTheCounts) {
  loop.Spawn<ApiClient>();
  CardCapacity& capacity = loop.Spawn<CardCapacity>();
  EXPECT_EQ(capacity.RemainCount(12), 0);

  // The steps share one object, so their order matters: the 3 of the first reply outlasts three
  // failed ones, and then a readable reply without a `result` clears it to 0.
  const struct {
    ScriptedReply reply;
    bool fetched;
    int count;
  } steps[] = {
      {{200, R"({"result":{"12":3}})"}, true, 3},
      {{500, R"({"error":"down"})"}, false, 3},
      {{200, "<html>"}, false, 3},
      {{200, "null"}, false, 3},
      {{200, R"({"success":true})"}, true, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.reply.body);
    server.On("GET /api/mythars-for-sale", step.reply);
    EXPECT_EQ(loop.Await(capacity.GetCapacityOfCards()), step.fetched);
    EXPECT_EQ(capacity.RemainCount(12), step.count);
    EXPECT_EQ(capacity.RemainCount(13), 0);
    EXPECT_EQ(server.requests.back().Header("Authorization"), std::nullopt);
  }
  EXPECT_TRUE(log.Contains("res.error down"));
}

}  // namespace
}  // namespace DravikEngine::Testing
