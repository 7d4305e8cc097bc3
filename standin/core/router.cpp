/*
 * Gathers groups of routes as Endpoints objects are constructed, then sets up their tables and
 * routes when a Router is made. A request passes from Handle to Dispatch, which finds the route
 * and runs its handler under one lock and inside one transaction. The commit comes only after the
 * handler returns, so whatever it throws undoes its writes, and Handle turns the exception into a
 * JSON error.
 */
#include "core/router.h"

#include <httplib.h>

#include "base/log.h"
#include "base/text.h"
#include "core/users.h"

namespace DravikEngine::Services {
namespace {

constexpr int kServerError = 500;

struct Group {
  const char* schema;
  void (*add_routes)(Router&);
};

std::vector<Group>& Groups() {
  // Built on first use, so Endpoints objects with static lifetime can register in whatever order
  // their files are initialised.
  static std::vector<Group> groups;
  return groups;
}

// Split before it is unescaped, so that an escaped "/" stays within its segment.
std::vector<std::string> Segments(std::string_view target) {
  std::string_view path = target.substr(0, target.find('?'));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::vector<std::string> segments = Text::Split(path, '/');
  for (std::string& segment : segments) segment = Text::UnescapeUrl(segment);
  return segments;
}

std::optional<Call::Params> Match(const std::vector<std::string>& pattern, const std::vector<std::string>& segments) {
  if (pattern.size() != segments.size()) return std::nullopt;
  Call::Params params;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A ":" segment takes any text but the empty one, which falls to the comparison below and
    // fails.
    if (pattern[i].starts_with(':') && !segments[i].empty()) {
      params[pattern[i].substr(1)] = segments[i];
    } else if (pattern[i] != segments[i]) {
      return std::nullopt;
    }
  }
  return params;
}

}  // namespace

Endpoints::Endpoints(const char* schema, void (*add_routes)(Router&)) { Groups().push_back({schema, add_routes}); }

Router::Router(Database& db, const Config& config) : db(db), config(config) {
  // Runs each time a Router is made, so a schema must cope with tables that exist already.
  for (const Group& group : Groups()) db.Script(group.schema);
  for (const Group& group : Groups()) group.add_routes(*this);
}

void Router::Add(std::string method, std::string_view path, Access access, Handler handler) {
  Route route{std::move(method), Segments(path), access, std::move(handler)};
  for (const Route& other : routes_) {
    // Parameter names count here: "/a/:x" and "/a/:y" are not seen as duplicates, and Find would
    // then pick the one added first.
    if (other.method == route.method && other.segments == route.segments) {
      throw std::logic_error(fmt::format("two routes for {} {}", route.method, path));
    }
  }
  routes_.push_back(std::move(route));
}

std::pair<const Router::Route*, Call::Params> Router::Find(const httplib::Request& request) const {
  const std::vector<std::string> segments = Segments(request.target);
  std::pair<const Route*, Call::Params> best;
  for (const Route& route : routes_) {
    const auto params = route.method == request.method ? Match(route.segments, segments) : std::nullopt;
    // The route with the fewest parameters wins: for "/decks/new", a literal "/decks/new" beats
    // "/decks/:tid" in whichever order they were added.
    if (params && (!best.first || params->size() < best.second.size())) best = {&route, *params};
  }
  return best;
}

Json Router::Dispatch(const httplib::Request& request, httplib::Response& response) {
  auto [route, params] = Find(request);
  if (!route) throw Refusal(kNotFound, "No such address");

  // Taken before the transaction and released after it ends, as the shared connection cannot begin
  // a second transaction inside an open one.
  const std::lock_guard lock(mutex_);
  Transaction transaction(db);
  Call call(db, config, request, response, std::move(params));
  if (route->access != Access::Anyone) {
    call.user = Users::Authenticate(db, call.Token());
    if (call.user.permission_level < static_cast<int>(route->access)) throw Refusal(kForbidden, "Permission denied");
  }
  Json reply = route->handler(call);
  transaction.Commit();
  return reply;
}

void Router::Handle(const httplib::Request& request, httplib::Response& response) {
  Json reply;
  try {
    reply = Dispatch(request, response);
  } catch (const Refusal& refusal) {
    response.status = refusal.status;
    reply = {{"error", refusal.what()}};
  } catch (const std::exception& error) {
    Log::Error("A {} request failed: {}", request.method, error.what());
    response.status = kServerError;
    reply = {{"error", "Internal error"}};
  }
  // A null reply leaves the response as the handler set it.
  if (!reply.is_null()) {
    // Invalid UTF-8 is replaced, because by default dump would throw on it, and here that would be
    // outside the try block.
    response.set_content(reply.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
  }
}

}  // namespace DravikEngine::Services
