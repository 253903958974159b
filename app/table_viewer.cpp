/*
 * Builds a scene around the table viewer screen and, for screenshots, drives it frame by frame.
 * Create hands out a viewer only once Build has succeeded; Build settles the server first, then
 * the HTTP client, the sprite registry and the screen that uses them. Run alternates simulated
 * frames with WaitForReplies, so requests are answered between frames and not in the middle of
 * simulated play.
 */
#include "app/table_viewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/embedded_server.h"
#include "app/headless_runner.h"
#include "app/script_player.h"
#include "engine/input.h"
#include "platform/curl_http_client.h"
#include "platform/device.h"
#include "server/link_settings_reader.h"
#include "shell/sprite_loader.h"
#include "shop/shop_products.h"
#include "state/db_editor_load_db.h"
#include "state/db_object_data.h"

namespace {

constexpr engine::Vector2 kCanvasCentre{360, 640};
constexpr engine::Vector2 kCanvasSize{720, 1280};
constexpr std::chrono::milliseconds kReplyPause{1};

// Handed to the screen as its sprite callback. It needs the registry that Build creates before the
// screen.
void ShowNativeSprite(engine::Image* image, std::string_view name) {
    const Sprite& sprite = SpriteLoader::Required().FindSprite(name);
    image->sprite = sprite.name;
    image->transform().SetSize(sprite.size);
}

}  // namespace

// Defined here because the header only declares EmbeddedServer, and destroying the unique_ptr
// needs the full type.
TableViewer::~TableViewer() = default;

platform::Result<std::unique_ptr<TableViewer>> TableViewer::Create(const CommandLine& line) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<TableViewer> viewer(new TableViewer());
    if (const auto built = viewer->Build(line); !built) return platform::Fail(built.Error());
    return viewer;
}

platform::Status TableViewer::Build(const CommandLine& line) {
    scene_.MakeCurrent();
    auto settings = LinkSettingsReader::Load(line.serverUrl);
    if (!settings) return platform::Fail(settings.Error());
    if (settings.Value().BaseUrl().empty()) {
        // The local server keeps its database where the game keeps it; the viewer only reads tables.
        auto folder = line.dataDir.empty() ? platform::Device::DataFolder()
                                           : platform::Result<std::filesystem::path>(line.dataDir);
        if (!folder) return platform::Fail("no data folder: " + folder.Error());
        std::error_code error;
        std::filesystem::create_directories(folder.Value(), error);
        if (error) return platform::Fail("cannot make the data folder " + folder.Value().string() + ": " + error.message());
        auto started = EmbeddedServer::Start(settings.Value(), folder.Value());
        if (!started) return platform::Fail(started.Error());
        server_ = std::move(started.Value());
    }
    timeout_ = std::chrono::seconds(settings.Value().http_timeout_seconds);
    client_ = std::make_shared<platform::CurlHttpClient>(timeout_);
    // The poller holds its own share of the client, so the client lives as long as the scene may
    // still poll it.
    scene_.AddFramePoller([client = client_] { client->Poll(); });
    SpriteLoader::Create(scene_.CreateObject("ViewerServices"));

    engine::GameObject* canvas = scene_.CreateObject("Canvas");
    canvas->transform().SetPosition(kCanvasCentre);
    canvas->transform().SetSize(kCanvasSize);
    // Copied into the post callback, because `settings` ends with Build while the screen goes on
    // posting.
    const std::string base = settings.Value().BaseUrl();
    auto made = DBEditor_LoadDB::Create(canvas, {.post = [client = client_, base](std::string_view path,
                                                                                  const platform::Form& form) {
                                                     return client->Post(base + std::string(path), form);
                                                 },
                                                 .allowedKey = settings.Value().allowedkey,
                                                 .showSprite = ShowNativeSprite,
                                                 .productName = [](ShopProductId id) {
                                                     return std::string(ShopProducts::Name(id));
                                                 }});
    if (!made) return platform::Fail(made.Error());
    viewer_ = made.Value();
    return {};
}

void TableViewer::WaitForReplies() {
    // One deadline covers the whole wait, including requests that a reply sets off in turn. The
    // steady clock keeps it independent of changes to the wall clock.
    const auto until = std::chrono::steady_clock::now() + timeout_;
    while (viewer_->isLoading() && std::chrono::steady_clock::now() < until) {
        client_->AwaitReply(kReplyPause);
        scene_.Frame(0);
    }
}

bool TableViewer::Run(double seconds, std::vector<ScriptStep> script) {
    // Must be read before the script is moved into the player.
    const bool scripted = !script.empty();
    ScriptPlayer player(std::move(script));
    // The longer of the two lengths wins. At 40 frames a second a last step at 1.01 s needs 40.4,
    // so 41 frames; the 1e-6 keeps a product like 12.0000000001 at 12 frames instead of 13.
    const int64_t frames =
        std::max(static_cast<int64_t>(std::llround(seconds * HeadlessRunner::kFramesPerSecond)),
                 static_cast<int64_t>(std::ceil(player.lastSeconds() * HeadlessRunner::kFramesPerSecond - 1e-6)));
    const float step = 1.0f / HeadlessRunner::kFramesPerSecond;
    bool rowTapped = false;
    if (!scripted) engine::Input::PressPointer(viewer_->Btn_LoadDB->transform().worldRect().center());
    for (int64_t frame = 1; frame <= frames; ++frame) {
        // Worked out from the frame number, not summed up, so rounding errors do not pile up over
        // a long run.
        const double frameEnd = static_cast<double>(frame) / HeadlessRunner::kFramesPerSecond;
        player.BeforeFrame(frameEnd);
        // Rows that arrive while one frame waits for replies are tapped in the next frame, and
        // only once.
        if (!scripted && !rowTapped && !viewer_->DBObjectDataList.empty()) {
            engine::Input::PressPointer(viewer_->DBObjectDataList.front()->transform().worldRect().center());
            rowTapped = true;
        }
        scene_.Frame(step);
        // Waiting before AfterFrame lets the script's steps after this frame see the answers to
        // what the frame asked.
        WaitForReplies();
        player.AfterFrame(scene_, frameEnd);
    }
    return player.failures() == 0;
}
