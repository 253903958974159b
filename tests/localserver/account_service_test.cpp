#include "server_fixture.h"

#include <openssl/evp.h>

#include <chrono>

namespace localserver_test {
namespace {

// An independent decryption of the id cipher (AES-128-CBC, PKCS7, key = IV = the pass phrase).
std::string DecryptBase64(const std::string& base64, const std::string& pass_phrase) {
    std::string cipher(base64.size(), '\0');
    int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                                  reinterpret_cast<const unsigned char*>(base64.data()),
                                  static_cast<int>(base64.size()));
    if (decoded < 0) return "<not base64>";
    std::size_t padding = base64.size() - base64.find_last_not_of('=') - 1;
    cipher.resize(static_cast<std::size_t>(decoded) - padding);

    unsigned char key[16] = {};
    std::copy_n(pass_phrase.begin(), std::min<std::size_t>(pass_phrase.size(), 16), key);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string plain(cipher.size() + 16, '\0');
    int written = 0;
    int final_written = 0;
    bool ok = EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key) == 1 &&
              EVP_DecryptUpdate(context, reinterpret_cast<unsigned char*>(plain.data()), &written,
                                reinterpret_cast<const unsigned char*>(cipher.data()),
                                static_cast<int>(cipher.size())) == 1 &&
              EVP_DecryptFinal_ex(context, reinterpret_cast<unsigned char*>(plain.data()) + written,
                                  &final_written) == 1;
    EVP_CIPHER_CTX_free(context);
    if (!ok) return "<does not decrypt>";
    plain.resize(static_cast<std::size_t>(written + final_written));
    return plain;
}

// The client's id cipher, to make a platform key that matches its id.
std::string EncryptId(const std::string& id) {
    unsigned char key[16] = {};
    std::copy_n(ServerFixture::kAesKey, 16, key);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    std::string cipher(id.size() + 16, '\0');
    int written = 0;
    int final_written = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key);
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(cipher.data()), &written,
                      reinterpret_cast<const unsigned char*>(id.data()), static_cast<int>(id.size()));
    EVP_EncryptFinal_ex(context, reinterpret_cast<unsigned char*>(cipher.data()) + written, &final_written);
    EVP_CIPHER_CTX_free(context);
    std::string base64(4 * ((written + final_written + 2) / 3) + 1, '\0');
    int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()),
                        reinterpret_cast<const unsigned char*>(cipher.data()), written + final_written);
    base64.resize(static_cast<std::size_t>(size));
    return base64;
}

class AccountTest : public ServerFixture {
  protected:
    std::string Load(const std::string& aes) { return Procedure("LOAD", {{"AES_UserID", aes}}).body; }
};

TEST_F(AccountTest, SearchIdSaysTrueOnlyForAnAccountWithARecord) {
    Save("device-1", "aes-1", Envelope("device-1", "aes-1"));
    EXPECT_EQ(Post("PHP/SearchID.php", {{"AES_UserID", "aes-1"}}).body, "true");
    EXPECT_EQ(Post("PHP/SearchID.php", {{"AES_UserID", "aes-2"}}).body, "false");
}

TEST_F(AccountTest, EncryptedLoadDecryptsToTheStoredRecord) {
    std::string record = Envelope("google-1", "aes-g");
    Save("google-1", "aes-g", record);
    std::string reply = Post("PHP/LOAD.php", {{"AES_UserID", "aes-g"}}).body;
    EXPECT_EQ(DecryptBase64(reply, kAesKey), record);
    EXPECT_EQ(Post("PHP/LOAD.php", {{"AES_UserID", "nobody"}}).body, "NEWUSER");
}

TEST_F(AccountTest, OverwriteCopiesTheGuestRecordReKeyedToTheMatchingPlatformAccount) {
    const std::string platform_id = "google-77";
    const std::string platform_aes = EncryptId(platform_id);
    Save("device-1", "aes-guest", Envelope("device-1", "aes-guest", "12/30/2026 08:00:00"));
    Save(platform_id, platform_aes, Envelope(platform_id, platform_aes, "01/01/2026 08:00:00"));

    // A key that is not the cipher of the id is refused: nothing changes.
    Post("PHP/OverWriteData.php",
         {{"Google_ID", "google-78"}, {"Google_AES_ID", platform_aes}, {"AES_UserID", "aes-guest"}});
    EXPECT_EQ(Load(platform_aes), Envelope(platform_id, platform_aes, "01/01/2026 08:00:00"));

    Post("PHP/OverWriteData.php",
         {{"Google_ID", platform_id}, {"Google_AES_ID", platform_aes}, {"AES_UserID", "aes-guest"}});
    EXPECT_EQ(Load(platform_aes), Envelope(platform_id, platform_aes, "12/30/2026 08:00:00"));
    EXPECT_EQ(Load("aes-guest"), Envelope("device-1", "aes-guest", "12/30/2026 08:00:00"));
    // The copy is the platform player's own record: it saves over as usual.
    EXPECT_NE(Save(platform_id, platform_aes, Envelope(platform_id, platform_aes)).body.rfind("SERVERFIX", 0),
              0u);
}

TEST_F(AccountTest, UnsignRemovesOnlyThatPlayersRecords) {
    for (const char* aes : {"aes-1", "aes-2"}) {
        Save("device", aes, Envelope("device", aes));
        Procedure("MailPush",
                  {{"AES_UserID", aes},
                   {"mail", R"({"mailIndex":"m","mailName":"","type":0,"mailMassage":"","dateTime":"",)"
                            R"("GiftAction":"","SaveInfo":""})"}});
    }
    Post("PHP/UserUnSignDB.php", {{"AES_UserID", "aes-1"}});
    EXPECT_EQ(Load("aes-1"), "NEWUSER");
    EXPECT_EQ(Procedure("GetMailList", {{"AES_UserID", "aes-1"}}).body, "empty");
    EXPECT_EQ(Load("aes-2"), Envelope("device", "aes-2"));
    EXPECT_NE(Procedure("GetMailList", {{"AES_UserID", "aes-2"}}).body, "empty");
}

TEST_F(AccountTest, ASecondDeviceSigningInExpiresTheFirstOnesSession) {
    const struct {
        const char* device;
        std::chrono::seconds later;
        const char* reply;
    } steps[] = {
        {"phone", std::chrono::seconds(0), "CreateNewSession"},
        {"phone", std::chrono::seconds(10), "SessionRefresh"},
        {"tablet", std::chrono::seconds(10), "CreateNewSession"},  // signs in while the phone plays
        {"tablet", std::chrono::seconds(5), "SessionRefresh"},
        {"phone", std::chrono::seconds(5), "SessionExpire"},  // told once, and quits
        {"tablet", std::chrono::seconds(60), "SessionRefresh"},
        {"phone", std::chrono::seconds(60), "CreateNewSession"},  // started again: takes it back
        {"tablet", std::chrono::seconds(1), "SessionExpire"},
        // A device that went quiet for longer than the hold was closed: it is not told later.
        {"phone", std::chrono::seconds(400), "SessionRefresh"},
        {"tablet", std::chrono::seconds(301), "CreateNewSession"},
        {"phone", std::chrono::seconds(1), "CreateNewSession"},
    };
    for (const auto& step : steps) {
        SetNow(Now() + step.later);
        HttpReply reply =
            Post("PHP/DupleConnectCheck.php", {{"AES_UserID", "aes-1"}, {"DeviceID", step.device}});
        EXPECT_EQ(reply.body, step.reply) << step.device << " +" << step.later.count();
    }
    // Other accounts are apart, and an unregistered account starts over.
    EXPECT_EQ(Post("PHP/DupleConnectCheck.php", {{"AES_UserID", "aes-2"}, {"DeviceID", "tablet"}}).body,
              "CreateNewSession");
    Post("PHP/UserUnSignDB.php", {{"AES_UserID", "aes-1"}});
    EXPECT_EQ(Post("PHP/DupleConnectCheck.php", {{"AES_UserID", "aes-1"}, {"DeviceID", "tablet"}}).body,
              "CreateNewSession");
}

}  // namespace
}  // namespace localserver_test
