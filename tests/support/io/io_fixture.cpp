/*
 * Builds one Qt application for the process on first use, then gives every environment freshly
 * loaded settings, a data folder under its own temporary directory and a URL opener that only
 * records. The fixture adds a loop, which it tells how to pump I/O and when a request or a dial is
 * still pending.
 */
#include "support/io/io_fixture.h"

#include <QCoreApplication>

#include "config/settings.h"
#include "engine/io/application.h"
#include "engine/io/data_folder.h"
#include "engine/io/driver.h"
#include "engine/io/epoll_dispatcher.h"
#include "engine/io/http.h"
#include "engine/io/key_value_store.h"
#include "engine/io/transport.h"

namespace DravikEngine::Testing {
namespace {

std::unique_ptr<QCoreApplication> application;

// Qt wants its application object gone before main returns.
class ApplicationEnd : public testing::Environment {
  void TearDown() override { application.reset(); }
};

// GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] const testing::Environment* const application_end =
    testing::AddGlobalTestEnvironment(new ApplicationEnd);

void MakeApplication(IoEnvironment::ApplicationMaker make) {
  // Static, because QCoreApplication keeps referring to argc and argv for as long as it lives.
  static char name[] = "dravik-test";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  // Must be set before the application object is built, as Qt picks its event dispatcher then.
  qputenv("QT_NO_GLIB", "1");
  qputenv("LC_ALL", "C.UTF-8");
  if (!make) UseEpollDispatcher();  // As in the programs without a window.
  application.reset(make ? make(argc, argv) : new QCoreApplication(argc, argv));
}

}  // namespace

IoEnvironment::IoEnvironment(ApplicationMaker make_application) {
  // An application that already exists is kept, and the maker passed here is then ignored.
  if (!QCoreApplication::instance()) MakeApplication(make_application);
  Settings::Load(ShippedAssets());
  DataFolder::Open(temp.path() / "data");
  Application::Reset();
  Application::url_opener = [this](const std::string& url) {
    opened_urls.push_back(url);
    return true;
  };
}

IoEnvironment::~IoEnvironment() {
  KeyValueStore::UseKeychain(nullptr);
  HttpRequest::CloseConnections();
  // Polled after the closing, while the log and the temporary folder still exist.
  PollIo();
  Application::Reset();
}

IoFixture::IoFixture(ApplicationMaker make_application) : IoEnvironment(make_application) {
  loop.poll_io = PollIo;
  loop.io_in_flight = [] { return HttpRequest::CountInFlight() > 0 || Transport::CountDialling() > 0; };
}

}  // namespace DravikEngine::Testing
