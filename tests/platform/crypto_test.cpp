/*
 * Checks AES-128 in CBC mode with PKCS7 padding, and Base64 both alone and as the text form of
 * cipher bytes. Published vectors pin the exact output, and round trips cover other lengths and
 * non-ASCII text. Cipher text of a wrong length or with broken padding, and malformed Base64, must
 * come back as a failed Result.
 */
#include <gtest/gtest.h>

#include "platform/aes.h"
#include "platform/base64.h"

namespace platform {
namespace {

// Reads two digits at a time, so an odd last digit is dropped. std::stoi throws when a pair does
// not begin with a hex digit.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

// The copy runs for as many bytes as the text decodes to, so the hex must not be longer than the
// block. A shorter text leaves zeros at the end.
AesBlock BlockFromHex(std::string_view hex) {
    const std::string bytes = FromHex(hex);
    AesBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

// NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128).
const AesBlock kNistKey = BlockFromHex("2b7e151628aed2a6abf7158809cf4f3c");
const AesBlock kNistIv = BlockFromHex("000102030405060708090a0b0c0d0e0f");
const std::string kNistPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const std::string kNistCipher = FromHex(
    "7649abac8119b246cee98e9b12e9197d"
    "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516"
    "3ff1caa1681fac09120eca307586e1a7");

TEST(AesTest, MatchesThePublishedCbcVectors) {
    const Result<std::string> cipher = AesCbcEncrypt(kNistPlain, kNistKey, kNistIv);
    ASSERT_TRUE(cipher.Ok()) << cipher.Error();
    // The four vector blocks, then one block of PKCS7 padding (sixteen bytes of 0x10).
    ASSERT_EQ(cipher.Value().size(), kNistCipher.size() + 16);
    // A CBC block depends only on its own plain text and the blocks before it, so the padding
    // block at the end leaves these four unchanged.
    EXPECT_EQ(cipher.Value().substr(0, kNistCipher.size()), kNistCipher);

    const Result<std::string> plain = AesCbcDecrypt(cipher.Value(), kNistKey, kNistIv);
    ASSERT_TRUE(plain.Ok()) << plain.Error();
    EXPECT_EQ(plain.Value(), kNistPlain);
}

TEST(AesTest, RoundTripsThroughBase64) {
    const AesBlock key = BlockFromHex("30313233343536373839616263646566");  // "0123456789abcdef"
    struct Case {
        std::string plain;
        std::size_t base64Length;
    };
    // Padding adds 1 to 16 bytes, so a text that already fills its block grows by a whole one. The
    // empty text gives 16 bytes, which is 24 Base64 characters. Sixteen bytes give 32, which is 44
    // characters. The last text has 31 bytes in UTF-8 and also pads to 32.
    const std::vector<Case> cases = {
        {"", 24},
        {"0123456789ABCDEF", 44},
        {"guest_7f3a", 24},
        {"용사님의 모험 기록 🗡", 44},
    };
    for (const Case& c : cases) {
        const Result<std::string> cipher = AesCbcEncrypt(c.plain, key, key);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        const std::string text = Base64Encode(cipher.Value());
        EXPECT_EQ(text.size(), c.base64Length) << c.plain;
        const Result<std::string> bytes = Base64Decode(text);
        ASSERT_TRUE(bytes.Ok()) << bytes.Error();
        const Result<std::string> plain = AesCbcDecrypt(bytes.Value(), key, key);
        ASSERT_TRUE(plain.Ok()) << plain.Error();
        EXPECT_EQ(plain.Value(), c.plain);
    }
}

TEST(AesTest, DamagedOrMisshapenCipherTextIsAnError) {
    const Result<std::string> cipher = AesCbcEncrypt("secret id", kNistKey, kNistIv);
    ASSERT_TRUE(cipher.Ok());
    AesBlock otherKey = kNistKey;
    otherKey[0] ^= 1;
    std::string flippedLastByte = cipher.Value();
    // The nine plain bytes make a single block, so changing one cipher byte scrambles all of it on
    // decryption, padding included.
    flippedLastByte.back() = static_cast<char>(flippedLastByte.back() ^ 0x5A);

    // Even an empty text encrypts to one full block, so cipher text of no bytes is as wrong as one
    // of 15.
    EXPECT_FALSE(AesCbcDecrypt("", kNistKey, kNistIv).Ok());
    EXPECT_FALSE(AesCbcDecrypt(cipher.Value().substr(0, 15), kNistKey, kNistIv).Ok());
    EXPECT_FALSE(AesCbcDecrypt(flippedLastByte, kNistKey, kNistIv).Ok());
    const Result<std::string> wrongKey = AesCbcDecrypt(cipher.Value(), otherKey, kNistIv);
    if (wrongKey.Ok()) {
        EXPECT_NE(wrongKey.Value(), "secret id");  // a wrong key may still end in valid padding
    }
}

TEST(Base64Test, MatchesTheStandardVectors) {
    // One byte left over after the groups of three gives "==", two give "=". The last row splits
    // into the six-bit values 62, 63, 62, 63 and so covers both non-alphanumeric characters, + and
    // /.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        const Result<std::string> decoded = Base64Decode(text);
        ASSERT_TRUE(decoded.Ok()) << text << ": " << decoded.Error();
        EXPECT_EQ(decoded.Value(), bytes);
    }
}

TEST(Base64Test, LongTextsRoundTripAcrossChunks) {
    std::string bytes(600000, '\0');
    // i * 7 alone repeats every 256 bytes. The i / 251 term shifts the pattern as it goes, so a
    // piece that is lost or out of place shows up.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
    const Result<std::string> decoded = Base64Decode(Base64Encode(bytes));
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    EXPECT_EQ(decoded.Value(), bytes);
}

TEST(Base64Test, BlanksAreSkippedAndMalformedTextIsRejected) {
    const Result<std::string> wrapped = Base64Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(wrapped.Ok()) << wrapped.Error();
    EXPECT_EQ(wrapped.Value(), "foobar");

    // Among these are cut-off groups, padding that is misplaced or followed by more text, and the
    // URL-safe characters - and _. The explicit length 4 keeps the NUL inside the last text, which
    // would otherwise end after "Zg".
    const std::vector<std::string> malformed = {
        "Zm9", "Zm9vY", "Zm9v!mFy", "Zg=a", "Z===", "Zg==Zg==", "=Zg=", "Zm-_", std::string("Zg\0=", 4)};
    for (const std::string& text : malformed) {
        const Result<std::string> decoded = Base64Decode(text);
        EXPECT_FALSE(decoded.Ok()) << text;
        EXPECT_FALSE(decoded.Error().empty()) << text;
    }
}

}  // namespace
}  // namespace platform
