#pragma once
// The developer table viewer as a program of its own (idlethrow --table-viewer): a scene with the
// viewer screen on the canvas, the sprite registry and an HTTP client to the server (the local server
// in-process when no address is set). The window shows it; the screenshot mode plays a script's
// steps, or as a developer would: the load button, then the first row of the list once the tables
// are in.

#include <chrono>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/script.h"
#include "engine/scene.h"
#include "platform/http_client.h"
#include "platform/result.h"

class DBEditor_LoadDB;
class EmbeddedServer;

class TableViewer {
  public:
    static platform::Result<std::unique_ptr<TableViewer>> Create(const CommandLine& line);
    ~TableViewer();
    TableViewer(const TableViewer&) = delete;
    TableViewer& operator=(const TableViewer&) = delete;

    engine::Scene& scene() { return scene_; }
    DBEditor_LoadDB& viewer() { return *viewer_; }
    // Runs frames of zero length while a request of the viewer waits for its reply, at most the
    // time-out, so simulated time never outruns the server's answers.
    void WaitForReplies();
    // The screenshot mode: `seconds` simulated at 40 frames a second (at least up to the script's last
    // step). The script's steps play in their frames; without a script, a tap on the load button in
    // the first frame and one on the first row once the list shows. False when a screenshot or dump
    // of the script could not be written.
    bool Run(double seconds, std::vector<ScriptStep> script = {});

  private:
    TableViewer() = default;
    platform::Status Build(const CommandLine& line);

    std::unique_ptr<EmbeddedServer> server_;
    engine::Scene scene_;
    std::shared_ptr<platform::HttpClient> client_;
    std::chrono::milliseconds timeout_{};
    DBEditor_LoadDB* viewer_ = nullptr;
};
