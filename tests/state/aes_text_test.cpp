#include "state/aes_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A test phrase only; the game's phrase is a setting.
constexpr std::string_view kPhrase = "0123456789abcdef";

TEST(AesTextTest, CipherSizeFollowsPaddedBlocks) {
    struct Case {
        std::string plain;
        std::size_t base64Length;
    };
    const Case cases[] = {
        {"", 24},  // one whole padding block
        {"a", 24},
        {"0123456789abcde", 24},       // 15 bytes still fit one block
        {"0123456789abcdef", 44},      // 16 bytes: PKCS7 adds a whole block
        {"가나다라마바", 44},          // 18 UTF-8 bytes
        {std::string(100, 'x'), 152},  // 7 blocks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        const auto cipher = AesText::Encrypt(c.plain, kPhrase);
        ASSERT_TRUE(cipher.Ok()) << cipher.Error();
        EXPECT_EQ(cipher.Value().size(), c.base64Length);
        EXPECT_EQ(cipher.Value().find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
    }
}

TEST(AesTextTest, DecryptGivesBackTheText) {
    for (std::string_view plain :
         {"", "guest-device-1234", "플레이어 아이디", "プレイヤー", "0123456789abcdef"}) {
        SCOPED_TRACE(plain);
        const auto cipher = AesText::Encrypt(plain, kPhrase);
        ASSERT_TRUE(cipher.Ok());
        const auto back = AesText::Decrypt(cipher.Value(), kPhrase);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST(AesTextTest, KeyIsThePhraseZeroPaddedOrCutToSixteenBytes) {
    const std::string plain = "player-42";
    const auto shortPhrase = AesText::Encrypt(plain, "abc");
    const auto zeroPadded = AesText::Encrypt(plain, std::string_view("abc\0\0\0", 6));
    ASSERT_TRUE(shortPhrase.Ok() && zeroPadded.Ok());
    EXPECT_EQ(shortPhrase.Value(), zeroPadded.Value());

    const auto exact = AesText::Encrypt(plain, kPhrase);
    const auto longer = AesText::Encrypt(plain, std::string(kPhrase) + "ignored");
    ASSERT_TRUE(exact.Ok() && longer.Ok());
    EXPECT_EQ(exact.Value(), longer.Value());

    // The server keys records by the cipher text: the same id must always give the same text.
    EXPECT_EQ(AesText::Encrypt(plain, kPhrase).Value(), exact.Value());
    EXPECT_NE(AesText::Encrypt(plain, "another phrase").Value(), exact.Value());
}

TEST(AesTextTest, KnownCipherText) {
    // AES-128-CBC of "hello" with key and IV both "0123456789abcdef", PKCS7 padded.
    const auto cipher = AesText::Encrypt("hello", kPhrase);
    ASSERT_TRUE(cipher.Ok());
    EXPECT_EQ(cipher.Value(), "MOfLtxzZ0YgS4+5cPylFYw==");
}

TEST(AesTextTest, BadCipherTextsGiveErrors) {
    const auto good = AesText::Encrypt("player-42", kPhrase);
    ASSERT_TRUE(good.Ok());
    const std::string cases[] = {
        "not base64 at all!",
        "QUJD",                      // valid Base64, but 3 bytes are not a whole block
        good.Value().substr(0, 20),  // cut short
    };
    for (const std::string& cipher : cases) {
        SCOPED_TRACE(cipher);
        const auto plain = AesText::Decrypt(cipher, kPhrase);
        EXPECT_FALSE(plain.Ok());
        EXPECT_FALSE(plain.Error().empty());
    }
    // A wrong phrase breaks the padding of this text.
    EXPECT_FALSE(AesText::Decrypt(good.Value(), "another phrase").Ok());
}

}  // namespace
