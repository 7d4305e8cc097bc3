// The facade of the sibling game's service. Every request returns at once, and reports through its `actions`.
#pragma once

#include "extra_apis/kervan_requests.h"
#include "services/auth_requests.h"

namespace Assets::Script::Services::API_Service::KRV {

// Holds no state of its own; requests leave through the private Send. The templates do not tie T
// to the request, so the caller must name the matching reply record, such as LandingData for
// Landing.
class Meta {
 public:
  // The result can be null, so test it before reading a setting from it, as LogForDebugging does.
  static ConfigPtr GetConfig() { return ApiServicesConfig::Load("KervanConfig"); }
  // Runs before each use of ApiServices in this class, so no call depends on an earlier one having
  // set things up.
  static void SetConfig() { ApiServices::FillEmptySlot(GetConfig()); }
  static std::string GetToken();
  static void LogOut();

  // These two store the reply's token after the caller's OnFinishedSuccess.
  static void Login(std::string email, std::string password, std::string wallet_address,
                    HttpRequestAction<Auth::Login::LoginData> actions);
  static void Register(std::string name, std::string email, std::string password, std::string passwordConfirmation,
                       std::string wallet_address, HttpRequestAction<Auth::Register::RegisterData> actions);

  template <class T>
  static void GameUserProfile(HttpRequestAction<T> actions) {
    Send(Game::User::GameUserProfile(), std::move(actions));
  }

  template <class T>
  static void BuildingConstruct(int land_id, int buildingId, std::string coordinateX, std::string coordinateY,
                                HttpRequestAction<T> actions) {
    // Built as a named object so that its fields can be logged before it is sent.
    const Game::Buildings::Construct request(land_id, buildingId, coordinateX, coordinateY);
    LogForDebugging("BuildingConstruct ", request.config().fields);
    Send(request, std::move(actions));
  }

  template <class T>
  static void Landing(int landId, HttpRequestAction<T> actions) {
    Send(Game::Landing::Landing(landId), std::move(actions));
  }

  // landId does not reach the service: Destruct(1, 6) posts to game/buildings/6/destruct without
  // naming land 1.
  template <class T>
  static void Destruct(int landId, int buildingId, HttpRequestAction<T> actions) {
    Send(Game::Buildings::Destruct(landId, buildingId), std::move(actions));
  }

  template <class T>
  static void StartWorking(int buildingId, HttpRequestAction<T> actions) {
    Send(Game::Buildings::StartWorking(buildingId), std::move(actions));
  }

  template <class T>
  static void BoostConstruct(int buildingId, HttpRequestAction<T> actions) {
    Send(Game::Buildings::BoostConstruct(buildingId), std::move(actions));
  }

  template <class T>
  static void Details(std::string version, HttpRequestAction<T> actions) {
    Send(Game::Details(version), std::move(actions));
  }

  template <class T>
  static void Ping(std::string value, HttpRequestAction<T> actions) {
    const Game::Ping request(value);
    LogForDebugging("******Ping _headers", request.config().Headers);
    Send(request, std::move(actions));
  }

 private:
  // Follows this service's own Debug_FullDescription, whichever service holds the slot.
  static void LogForDebugging(std::string label, const TextPairs& pairs);

  // SetConfig must come first, since sending needs the configuration. `request` is often a
  // temporary that ends with the caller's statement, so nothing that outlives this call may keep a
  // reference to it.
  template <class T>
  static void Send(const IApiCommands& request, HttpRequestAction<T> actions) {
    SetConfig();
    request.Send(std::move(actions));
  }
};

}  // namespace Assets::Script::Services::API_Service::KRV
