// What anyone may ask to see that the services are there.
#include "core/router.h"
#include "engine/io/application.h"

namespace DravikEngine::Services {
namespace {

Json Version(Call&) { return {{"version", Application::Version()}}; }

Json Probe(Call&) { return {{"service", "Dravik development stand-in"}}; }

const Endpoints status([](Router& router) {
  router.Get("/accounts/version", Access::Anyone, Version);
  router.Get("/probe", Access::Anyone, Probe);
});

}  // namespace
}  // namespace DravikEngine::Services
