// Starting and stopping the servers, as an operator or ./run does.
#include <gmock/gmock.h>

#include <csignal>

#include "base/json_value.h"
#include "base/text.h"
#include "support/io/child_process.h"
#include "support/io/io_fixture.h"
#include "support/io/loopback.h"

namespace DravikEngine::Testing {
namespace {

using testing::HasSubstr;

// Runs the server programs as child processes and judges them by exit code, output, files and
// ports. RunServers launches the script that brings up both servers on two neighbouring ports,
// with `home` as their folder, and ExpectOneLineFailure holds a program that cannot start to a
// failing exit and a single line of output. Tests that need running servers wait for "ready"
// before they use them.
class Operating : public IoTest {
 protected:
  std::unique_ptr<ChildProcess> RunServers(int first_port) const {
    return std::make_unique<ChildProcess>(
        SourceDir() / "scripts/servers",
        std::vector<std::string>{ProgramPath("dravik-server").parent_path(), "--home", home, "--port",
                                 std::to_string(first_port), "--quick-hashing"});
  }

  static void ExpectOneLineFailure(ChildProcess& program, const std::string& reason) {
    // A program that yields no exit code counts as 0 and so fails the check, just like one that
    // ended in success.
    EXPECT_NE(program.Wait().value_or(0), 0);
    EXPECT_THAT(Text::Split(Text::Trim(program.Output()), '\n'), testing::ElementsAre(HasSubstr(reason)));
  }

  // The Transport is a temporary, gone when the statement ends, so the probe does not keep the
  // port it has just tried.
  static bool IsFree(int port) { return Transport().StartServer({"127.0.0.1", static_cast<std::uint16_t>(port)}); }

  // The space in the name is deliberate cover: a path left unquoted in the script would break
  // here.
  const std::filesystem::path home = temp.path() / "a home";
  const std::uint16_t port = FreePort(2);
};

TEST_F(Operating, AServerThatCannotStartSaysWhyInOneLine) {
  const TlsIdentity tls = MakeCertificate(temp.path());
  Transport squatter;
  ASSERT_TRUE(squatter.StartServer({"127.0.0.1", port}));

  // Each case holds the certificate path, further settings and the text its error must contain.
  // The fourth has a good certificate and so gets as far as the port that `squatter` holds.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "", "cert_file"},
      {temp.path() / "absent.pem", "", "absent.pem"},
      {temp.Write("empty.pem", "nothing"), "", "empty.pem"},
      {tls.cert_file, "", std::to_string(port)},
      {tls.cert_file, R"(, "ServerManager": {"unbounded_addresses": ["10.0.0.300"]})", "10.0.0.300"},
  };
  for (const auto& [cert_file, more, reason] : cases) {
    // Doubled braces are literal ones in the format string, and `more` goes in just before the
    // last, which is why it starts with a comma.
    const auto settings =
        temp.Write("settings.json", fmt::format(R"({{"NetworkData": {{"port": {}}}, "listen": "127.0.0.1", )"
                                                R"("cert_file": "{}", "key_file": "{}"{}}})",
                                                port, cert_file, tls.key_file.string(), more));
    ChildProcess server(ProgramPath("dravik-server"),
                        {"--assets", ShippedAssets(), "--data-dir", home, "--settings", settings});
    ExpectOneLineFailure(server, reason);
  }
}

TEST_F(Operating, TheServersComeUpCarryALoadAndStopCleanly) {
  const auto servers = RunServers(port);
  ASSERT_EQ(servers->WaitForLine("ready"), "ready");
  // Same home but other ports, so the refusal must come from the home being in use and not from a
  // port.
  ExpectOneLineFailure(*RunServers(FreePort(2)), "already running");

  ChildProcess load(ProgramPath("dravik-load"),
                    {"--assets", ShippedAssets(), "--data-dir", temp.path() / "load", "--settings",
                     home / "settings.json", "--matches", "2", "--seconds", "5", "--unruly", "50"});
  ASSERT_EQ(load.Wait(200), 0);
  const std::string output = load.Output();  // Its standard error comes first.
  const JsonValue wave =
      JsonValue::Parse(output.substr(std::min(output.find("{\n"), output.size())))["waves"].Items().at(0);
  EXPECT_GT(wave["commands"].AsInteger(), 0);
  EXPECT_GT(wave["server"]["resident_mb"].AsNumber(), 0);

  const std::string password = ReadWholeFile(home / "services/server.password");
  for (const char* file : {"settings.json", "server.log", "services.log"}) {
    EXPECT_THAT(ReadWholeFile(home / file), testing::Not(HasSubstr(password))) << file;
  }

  EXPECT_EQ(servers->Stop(), 0);
  EXPECT_TRUE(IsFree(port) && IsFree(port + 1));
  const std::string certificate = ReadWholeFile(home / "cert.pem");
  const auto again = RunServers(port);
  ASSERT_EQ(again->WaitForLine("ready"), "ready");
  // The second start must keep the certificate that the first one left in the home, not replace
  // it.
  EXPECT_EQ(ReadWholeFile(home / "cert.pem"), certificate);

  // When one of the two dies, the other does not linger.
  kill(std::stoi(ReadWholeFile(home / "server.pid")), SIGKILL);
  EXPECT_EQ(again->Wait(), 1);
  EXPECT_THAT(again->Output(), HasSubstr("dravik-server has stopped"));
  EXPECT_TRUE(IsFree(port + 1));
}

TEST_F(Operating, APortInUseIsNamed) {
  // Adding 0 turns the 16-bit port into an int like port + 1, since a braced list needs one type
  // for all its elements.
  for (const int taken : {port + 0, port + 1}) {
    Transport squatter;
    ASSERT_TRUE(squatter.StartServer({"127.0.0.1", static_cast<std::uint16_t>(taken)}));
    // The servers are given the same first port both times, so the second round shows that the
    // neighbouring port is checked and named too.
    ExpectOneLineFailure(*RunServers(port), fmt::format("port {} is in use", taken));
  }
}

}  // namespace
}  // namespace DravikEngine::Testing
