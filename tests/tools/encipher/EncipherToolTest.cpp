// Runs the built encipher tool on files in a temporary folder and reads its output back with
// the library, as the game reads its shipped enciphered resources.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "foundation/security/AESUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/FileBytes.h"

using namespace QPlugin::Security;

namespace {

// Gives each test a fresh temporary folder, runs the command-line tool there through the shell,
// and checks its exit code, its error text and the files it wrote. Results are compared with the
// security library's own output, so the tool and the library must agree on the format.
class EncipherTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random suffix keeps test processes running at the same time out of each other's folders.
    dir = std::filesystem::temp_directory_path() / ("tristack-encipher-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Returns the tool's exit code, or -1 if the command did not exit normally. Error output goes to
  // err.txt, which each run overwrites, so it must be read before the next call.
  int Tool(const std::string& args) {
    const std::string command =
        std::string(ENCIPHER_TOOL) + " " + args + " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Text(const std::string& name) {
    const Bytes b = FileBytes::Read(dir / name);
    return std::string(b.begin(), b.end());
  }
  std::string P(const std::string& name) { return (dir / name).string(); }

  std::filesystem::path dir;
};

}  // namespace

TEST_F(EncipherTool, DesEnciphersAResourceTheGameCanRead) {
  const std::string json = "{\"VersionCode\":3,\"QGameAppID\":\"1001\"}\n";
  FileBytes::Write(dir / "ClientConfig.json", json);
  ASSERT_EQ(Tool("des-encrypt " + P("ClientConfig.json") + " " + P("ClientConfig.txt")), 0);
  // Comparing the ciphertext itself works only because the same input enciphers to the same text
  // each time.
  EXPECT_EQ(Text("ClientConfig.txt"), DESUtil::DefaultEncrypt(json));
  EXPECT_EQ(DESFileUtil::DefaultRead(dir / "ClientConfig.txt"), json);
  ASSERT_EQ(Tool("des-decrypt " + P("ClientConfig.txt") + " " + P("back.json")), 0);
  EXPECT_EQ(Text("back.json"), json);
}

TEST_F(EncipherTool, AesRoundTrips) {
  FileBytes::Write(dir / "p.txt", std::string_view("abc"));
  ASSERT_EQ(Tool("aes-encrypt " + P("p.txt") + " " + P("c.txt")), 0);
  // Decrypts with the library first, so a matching mistake in the tool's two directions cannot
  // hide.
  EXPECT_EQ(AESUtil::DefaultDecrypt(Text("c.txt")), "abc");
  ASSERT_EQ(Tool("aes-decrypt " + P("c.txt") + " " + P("b.txt")), 0);
  EXPECT_EQ(Text("b.txt"), "abc");
}

TEST_F(EncipherTool, ReportsBadUseAndBadFiles) {
  // Exit code 2 stands for wrong usage, 1 for a file that cannot be processed.
  EXPECT_EQ(Tool(""), 2);
  EXPECT_NE(Text("err.txt").find("usage:"), std::string::npos);
  EXPECT_EQ(Tool("rot13 a b"), 2);
  EXPECT_EQ(Tool("des-encrypt " + P("missing.json") + " " + P("out.txt")), 1);
  EXPECT_NE(Text("err.txt").find("missing.json"), std::string::npos);
  FileBytes::Write(dir / "bad.txt", std::string_view("not a cipher"));
  EXPECT_EQ(Tool("des-decrypt " + P("bad.txt") + " " + P("out.txt")), 1);
  // Both failing runs named out.txt, so this shows that neither left an output file behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
}
