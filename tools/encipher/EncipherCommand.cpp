/*
 * Checks the argument count, picks the cipher and direction by the command word, and passes the
 * two paths on to the file utilities. Failures inside those utilities arrive as exceptions and are
 * turned into one message and an exit code here, so main() only has to return the result.
 */
#include "EncipherCommand.h"

#include <exception>
#include <ostream>

#include "foundation/security/AESFileUtil.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/FileBytes.h"
#include "foundation/security/KeyAssets.h"
#include "foundation/security/TextCodec.h"

namespace tools::encipher {
namespace {

using namespace QPlugin::Security;

constexpr const char* kUsage =
    "usage: tristack_encipher des-encrypt|des-decrypt|aes-encrypt|aes-decrypt <input> <output>\n"
    "Enciphers or deciphers a text file with the build's built-in key.\n";

}  // namespace

int Run(const std::vector<std::string>& args, std::ostream& err) {
  if (args.size() != 3) {
    err << kUsage;
    // Exit code 2 means the command line was wrong; 1 means the command was understood but its
    // work failed.
    return 2;
  }
  const std::string& command = args[0];
  const std::filesystem::path in = args[1];
  const std::filesystem::path out = args[2];
  try {
    if (command == "des-encrypt") {
      DESFileUtil::DefaultEncrypt(in, out);
    } else if (command == "des-decrypt") {
      DESFileUtil::DefaultDecrypt(in, out);
    } else if (command == "aes-encrypt") {
      // The input is read and decoded to text before the output is written, so an unreadable input
      // fails without reaching the write.
      const std::string text = TextCodec::DecodeFileText(FileBytes::Read(in));
      AESFileUtil::WriteAllText(out, text, AESKey::DefaultKey(), AESKey::DefaultIV());
    } else if (command == "aes-decrypt") {
      FileBytes::Write(out,
                       AESFileUtil::ReadAllText(in, AESKey::DefaultKey(), AESKey::DefaultIV()));
    } else {
      err << "tristack_encipher: unknown command " << command << "\n" << kUsage;
      return 2;
    }
  } catch (const std::exception& e) {
    err << "tristack_encipher: " << command << " " << in.string() << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tools::encipher
