/*
 * Makes random tokens and one-way hashes with libsodium. Tokens get a plain, repeatable hash, so
 * that a stored one can be found by equality; passwords get a slow, salted one, which can only be
 * checked against a given password. Nothing is kept between calls.
 */
#include "core/secrets.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace DravikEngine::Services::Secrets {
namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
  // Two digits for each byte and one place for the terminating zero that sodium_bin2hex writes: 16
  // bytes need 33.
  std::vector<char> text(bytes.size() * 2 + 1);
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}  // namespace

std::string Random(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

std::string HashToken(const std::string& token) {
  std::vector<unsigned char> hash(crypto_generichash_BYTES);
  const auto* bytes = reinterpret_cast<const unsigned char*>(token.data());
  // No key is given, so the same token hashes alike in every process, and hashes stored before a
  // restart still match.
  crypto_generichash(hash.data(), hash.size(), bytes, token.size(), nullptr, 0);
  return Hex(hash);
}

std::string HashPassword(const std::string& password, bool quick) {
  // The string that libsodium makes records its own salt and limits. PasswordFits therefore needs
  // no `quick`, and hashes made either way can stand side by side.
  const auto passes = quick ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
  const auto memory = quick ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
  char hash[crypto_pwhash_argon2id_STRBYTES];
  if (crypto_pwhash_argon2id_str(hash, password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  return hash;
}

bool PasswordFits(const std::string& password, const std::string& hash) {
  return crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace DravikEngine::Services::Secrets
