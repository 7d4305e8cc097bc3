// The requests of the sibling game, Kervan, with their replies.
#pragma once

#include <fmt/core.h>

#include "base/text.h"
#include "services/api_services.h"
#include "services/replies.h"

namespace Assets::Script::Services::API_Service::KRV::Game {

// An amount in one coin. The number type is left open because the uses differ: ConstructionCost
// holds whole numbers, BoostCost can hold fractions.
template <class Number>
struct Cost {
  std::string coin;
  Number value = 0;
  DRAVIK_FIELDS(coin, value)
};

// The version goes out twice: escaped in the address, where a raw character could break the query,
// and unescaped as a header. Details("1") asks for game/details?version=1. Unlike the other
// requests here, this one asks for neither authorization nor the API key.
struct Details : IApiCommands {
  explicit Details(std::string version)
      : IApiCommands("Details",
                     {.URL = "game/details?version=" + Text::EscapeUrl(version), .Headers = {{"version", version}}}) {}

  using ConstructionCost = Cost<int>;
  using BoostCost = Cost<double>;

  struct Options {
    int power = 0, maxDepth = 0, minDepth = 0, prestige = 0;
    DRAVIK_FIELDS(power, maxDepth, minDepth, prestige)
  };

  // A land of the general listing, so it has no id or status; GameUserProfile::Land carries those.
  // The parts held as JsonValue are not bound to a fixed record.
  struct Land {
    std::string landscape, name, type;
    JsonValue image, animate, description;
    Options options;
    DRAVIK_FIELDS(landscape, name, type, image, animate, description, options)
  };

  // `price` comes as text, while construction_cost and boost_cost come as a coin with a number, so
  // price has to be parsed before it can be compared with them. destruction_cost stays plain JSON
  // and is not read through Cost.
  struct Building {
    std::string name, type, functionality, image;
    JsonValue animate;
    std::string description, price;
    int level = 0, power = 0, prestige = 0, experience = 0, construction_time = 0;
    ConstructionCost construction_cost;
    int destruction_time = 0;
    JsonValue destruction_cost;
    BoostCost boost_cost;
    int depreciation_time = 0;
    JsonValue options;
    DRAVIK_FIELDS(name, type, functionality, image, animate, description, price, level, power, prestige, experience,
                  construction_time, construction_cost, destruction_time, destruction_cost, boost_cost,
                  depreciation_time, options)
  };

  struct Data {
    std::vector<Land> lands;
    std::vector<Building> buildings;
    DRAVIK_FIELDS(lands, buildings)
  };

  // `version` stands beside `data`, not inside it: readers go through result.version but
  // result.data.lands.
  struct Result {
    Data data;
    std::string version;
    DRAVIK_FIELDS(data, version)
  };

  using DetailsData = Envelope<Result, JsonValue>;
};

// The value travels both in the query, escaped, and in the header "key", as given. Ping("Hello")
// asks for game/ping?key=Hello and sends the header key with Hello.
struct Ping : IApiCommands {
  explicit Ping(std::string value)
      : IApiCommands("Ping", {.URL = "game/ping?key=" + Text::EscapeUrl(value),
                              .Headers = {{"key", value}},
                              .NeedAutorization = true,
                              .NeedXapiKey = true}) {}

  // The JSON name of `gameping` is "/game/ping". Slashes cannot stand in a C++ identifier, so the
  // member needs its own name and the mapping below the field list.
  struct Response {
    JsonValue gameping;
    std::string key;
    DRAVIK_FIELDS(gameping, key)
    DRAVIK_JSON_KEY(gameping, "/game/ping")
  };

  struct Result {
    std::string serverTime;
    Response response;
    DRAVIK_FIELDS(serverTime, response)
  };

  using PingData = Envelope<Result, JsonValue>;
};

namespace User {

// The address names no user and the constructor takes none, so the request relies on its
// authorization to say whose profile is meant.
struct GameUserProfile : IApiCommands {
  GameUserProfile()
      : IApiCommands("GameUserProfile", {.URL = "game/users/profile", .NeedAutorization = true, .NeedXapiKey = true}) {}

  // A land in the user's profile. Its buildings stay a raw JsonList, whereas the buildings in
  // Result::freeBuildings are read into records.
  struct Land {
    int id = 0;
    std::string name, type, status, landscape;
    JsonValue image, animate, description, info;
    JsonList buildings;
    DRAVIK_FIELDS(id, name, type, status, landscape, image, animate, description, info, buildings)
  };

  struct BuildingInfo {
    std::string name, type, description, image;
    JsonValue animate;
    int power = 0, experience = 0, prestige = 0, level = 0, capacity = 0;
    std::string price;
    DRAVIK_FIELDS(name, type, description, image, animate, power, experience, prestige, level, capacity, price)
  };

  // `id` and `status` belong to this one building; what describes it sits a level deeper, in
  // buildingInfo. Code that needs the name reads buildingInfo.name.
  struct FreeBuilding {
    int id = 0;
    BuildingInfo buildingInfo;
    std::string status;
    JsonValue info, workingInfo;
    DRAVIK_FIELDS(id, buildingInfo, status, info, workingInfo)
  };

  // `amount` is text, so it must be converted before any sum or comparison; as texts, "9" sorts
  // after "10".
  struct Wallet {
    std::string name, symbol, amount;
    DRAVIK_FIELDS(name, symbol, amount)
  };

  struct GameVersion {
    JsonValue update, force;
    DRAVIK_FIELDS(update, force)
  };

  struct Result {
    std::string email;
    std::vector<Land> lands;
    std::vector<FreeBuilding> freeBuildings;
    std::vector<Wallet> wallets;
    JsonList profile;
    GameVersion gameVersion;
    JsonList messages;
    DRAVIK_FIELDS(email, lands, freeBuildings, wallets, profile, gameVersion, messages)
  };

  using GameUserProfileData = Envelope<Result, JsonValue>;
};

}  // namespace User

namespace Landing {

// The struct shares its name with the namespace, so callers write Game::Landing::Landing. The id
// becomes part of the path: Landing(1) asks for game/landing/1.
struct Landing : IApiCommands {
  explicit Landing(int Landid)
      : IApiCommands("Landing",
                     {.URL = fmt::format("game/landing/{0}", Landid), .NeedAutorization = true, .NeedXapiKey = true}) {}

  // `id` and `building_id` are separate numbers in the reply; do not use one in place of the
  // other.
  struct Building {
    int id = 0, building_id = 0;
    JsonValue name, image, description;
    DateTime created_at, updated_at;
    DRAVIK_FIELDS(id, building_id, name, image, description, created_at, updated_at)
  };

  // Two lists arrive side by side: gameBuildings is kept as raw JSON, and buildings is read into
  // Building records.
  struct Data {
    int id = 0, category_id = 0, landscape_id = 0, size_id = 0;
    JsonValue map_info_id;
    std::string name;
    JsonValue flag, art_portrait, art_action, description;
    DateTime created_at, updated_at;
    JsonList gameBuildings;
    std::vector<Building> buildings;
    DRAVIK_FIELDS(id, category_id, landscape_id, size_id, map_info_id, name, flag, art_portrait, art_action,
                  description, created_at, updated_at, gameBuildings, buildings)
  };

  // This reply has no Envelope around it, so its content is reached as reply.data, not as
  // reply.result.
  struct LandingData {
    Data data;
    DRAVIK_FIELDS(data)
  };
};

}  // namespace Landing

namespace Buildings {

// What the four orders for a building share: the form of their address, and most of their reply.
struct BuildingRequest : IApiCommands {
  // Posts to game/buildings/<id>/<order>: building 6 with "startWorking" gives
  // game/buildings/6/startWorking. `order` is copied into the address at once, so the view need
  // not outlive the constructor. `fields` may stay empty; of the four orders, Construct alone
  // fills it.
  BuildingRequest(std::string description, int buildingId, std::string_view order, TextPairs fields = {})
      : IApiCommands(description, {.URL = fmt::format("game/buildings/{0}/{1}", buildingId, order),
                                   .method = kPost,
                                   .fields = fields,
                                   .NeedAutorization = true,
                                   .NeedXapiKey = true}) {}

  using ConstructionCost = Cost<int>;

  struct Type {
    std::string title, type;
    DRAVIK_FIELDS(title, type)
  };

  // Here `type` is an object with a title and a type. In the profile's BuildingInfo it is a plain
  // text, so the two records cannot stand in for each other.
  struct BuildingInfo {
    std::string name;
    Type type;
    std::string description;
    int level = 0;
    std::string image;
    int power = 0, experience = 0, prestige = 0;
    DRAVIK_FIELDS(name, type, description, level, image, power, experience, prestige)
  };

  // The service gives the same times as dates in one reply and as texts in another.
  template <class Started, class Finished, class Destruction = JsonValue>
  struct Row {
    // Both destruct times share one type, while the two construct times may differ. Destruction
    // defaults to JsonValue, and Destruct is the order that asks for dates there.
    int id = 0, land_id = 0;
    BuildingInfo buildingInfo;
    ConstructionCost construction_cost;
    std::string status;
    Started construct_started_at;
    Finished construct_finished_at;
    Destruction destruct_started_at, destruct_finished_at;
    DRAVIK_FIELDS(id, land_id, buildingInfo, construction_cost, status, construct_started_at, construct_finished_at,
                  destruct_started_at, destruct_finished_at)
  };
};

// The building goes into the address and the rest into the form fields. The coordinates are passed
// on as the caller wrote them, with no check or rounding, so "15.658" stays "15.658".
struct Construct : BuildingRequest {
  Construct(int land_id, int buildingId, std::string coordinateX, std::string coordinateY)
      : BuildingRequest(
            "Construct", buildingId, "construct",
            {{"land_id", std::to_string(land_id)}, {"coordinateX", coordinateX}, {"coordinateY", coordinateY}}) {}

  // Adds the two remaining times to the shared row. The list names Row's fields again, so a field
  // added to Row has to be added here too.
  struct Result : Row<DateTime, DateTime> {
    int construct_remaining_time = 0, destruct_remaining_time = 0;
    DRAVIK_FIELDS(id, land_id, buildingInfo, construction_cost, status, construct_started_at, construct_finished_at,
                  construct_remaining_time, destruct_started_at, destruct_finished_at, destruct_remaining_time)
  };

  using ConstructData = Envelope<Result>;
};

struct Destruct : BuildingRequest {
  // The service finds the land by the building.
  Destruct([[maybe_unused]] int Landid, int building) : BuildingRequest("Destruct", building, "destruct") {}

  using Result = Row<std::string, std::string, DateTime>;
  using DestructData = Envelope<Result>;
};

struct StartWorking : BuildingRequest {
  explicit StartWorking(int buildingId) : BuildingRequest("StartWorking", buildingId, "startWorking") {}

  using Info = Row<std::string, std::string>;

  // This result is not itself a Row: the row sits under `info`. result.id and result.info.id are
  // therefore different members, and so are the two statuses.
  struct Result {
    int id = 0, power = 0, capacity = 0, prestige = 0;
    std::string status;
    Info info;
    JsonValue collected_at, finished_at;
    DateTime created_at, updated_at;
    DRAVIK_FIELDS(id, power, capacity, prestige, status, info, collected_at, finished_at, created_at, updated_at)
  };

  using StartWorkingData = Envelope<Result>;
};

// The order's word in the address is "boost", not the name of the struct. In the reply the
// construction start is text and the finish is a date.
struct BoostConstruct : BuildingRequest {
  explicit BoostConstruct(int buildingId) : BuildingRequest("BoostConstruct", buildingId, "boost") {}

  using Result = Row<std::string, DateTime>;
  using BoostConstructData = Envelope<Result>;
};

}  // namespace Buildings

}  // namespace Assets::Script::Services::API_Service::KRV::Game
