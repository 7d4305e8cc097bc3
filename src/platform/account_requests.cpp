#include "platform/account_requests.h"

#include "base/log.h"
#include "base/text.h"

namespace Assets::Script::Services::API_Service::MiniGame::Wallet {
namespace {

int Balance(const GetWallet::Result& row) {
  const std::optional<int> balance = Text::Parse(row.balance);
  if (!balance && !row.balance.empty()) Log::Warning("The {} balance is not a whole number", row.coin);
  return balance.value_or(0);
}

}  // namespace

GetWallet::WalletDetails GetWallet::GetWalletDetails(std::string_view response) {
  WalletDetails details;
  try {
    for (const Result& row : FromJson<GetWalletData>(response, JsonReading::Strict).result) {
      if (row.coin == "USDT") details.UsdtValue = Balance(row);
      if (row.coin == "ZKT") details.ZktValue = Balance(row);
    }
  } catch (const DataError& error) {
    Log::Warning("The wallet is unreadable: {}", error.what());
  }
  return details;
}

}  // namespace Assets::Script::Services::API_Service::MiniGame::Wallet
