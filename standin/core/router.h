// Routes, and how a file in endpoints/ adds its own. Nothing else needs to know of the file:
//
//   Json Greet(Call& call) { return {{"hello", call.Param("name")}, {"from", call.user.username}}; }
//
//   const Endpoints greetings("CREATE TABLE IF NOT EXISTS ...", [](Router& router) {
//     router.Get("/accounts/greet/:name", Access::Player, Greet);
//   });
//
// Handlers run one at a time, each in a transaction of its own.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "core/call.h"

namespace DravikEngine::Services {

// The lowest permission level that may use a route.
enum class Access { Anyone = -1, Player = 1, Server = 5, Admin = 10 };

class Router {
 public:
  using Handler = std::function<Json(Call&)>;

  // Makes every file's tables, and then adds its routes.
  Router(Database& db, const Config& config);

  // A path's last "/" makes no difference. Where two routes fit, the one with fewer ":" segments is taken.
  void Get(std::string_view path, Access access, Handler handler) { Add("GET", path, access, std::move(handler)); }
  void Post(std::string_view path, Access access, Handler handler) { Add("POST", path, access, std::move(handler)); }
  void Delete(std::string_view path, Access access, Handler handler) {
    Add("DELETE", path, access, std::move(handler));
  }

  // Safe on any thread.
  void Handle(const httplib::Request& request, httplib::Response& response);

  Database& db;
  const Config& config;

 private:
  struct Route {
    std::string method;
    std::vector<std::string> segments;
    Access access;
    Handler handler;
  };

  void Add(std::string method, std::string_view path, Access access, Handler handler);
  std::pair<const Route*, Call::Params> Find(const httplib::Request& request) const;
  Json Dispatch(const httplib::Request& request, httplib::Response& response);

  std::vector<Route> routes_;
  std::mutex mutex_;
};

// `schema` runs at every start. `add_routes` runs when all tables exist and the catalogue is filled.
struct Endpoints {
  Endpoints(const char* schema, void (*add_routes)(Router&));
  explicit Endpoints(void (*add_routes)(Router&)) : Endpoints("", add_routes) {}
};

}  // namespace DravikEngine::Services
