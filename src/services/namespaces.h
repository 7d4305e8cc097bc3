// The web-service clients have one namespace for each service, and see the engine's names.
#pragma once

namespace DravikEngine {}

namespace Assets::Script::Services::API_Service {
using namespace DravikEngine;
namespace Common {}
using namespace Common;
}  // namespace Assets::Script::Services::API_Service

namespace DravikEngine {
namespace API_Service = ::Assets::Script::Services::API_Service;
}  // namespace DravikEngine
