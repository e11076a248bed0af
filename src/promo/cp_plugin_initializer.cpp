/*
 * Downloads a zip of promotion pictures, unpacks it in an incoming folder and then puts that
 * folder in place of the current one. OnCreate settles the bundle id, the shared instance and the
 * paths; OnEnable then asks the UpdateManager for its check or starts a download.
 * DownloadAndSaveZip runs over many frames and starts itself again after a failure. An empty id, a
 * refused claim or off_ keeps OnEnable and DeleteAndRedownload from starting one.
 */
#include "promo/cp_plugin_initializer.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/engine.h"
#include "platform/storage/float_text.h"
#include "platform/storage/zip_archive.h"
#include "promo/update_manager.h"

namespace contrail {
namespace fs = std::filesystem;
namespace {

// StartDownload and DeleteAndRedownload share this name, which is how the second stops what the
// first started.
constexpr char kSequenceName[] = "DownloadAndSaveZip";
constexpr std::size_t kMaxAppIdLength = 200;

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// The application identifier from the settings, or "" when it is unsafe.
std::string AppId() {
  std::string id = engine().settings.Get("app_id").value_or("");
  // An empty id means the setting is absent and passes without an error; only a malformed one is
  // logged here.
  if (id.empty() || IsSafeAppId(id)) return id;
  log::Error("app_id \"" + id + "\" may only hold letters, digits, '.', '_' and '-' (at most " +
             std::to_string(kMaxAppIdLength) + ")");
  return "";
}

}  // namespace

std::optional<Store> StoreFromName(std::string_view name) {
  if (name == "Google") return Store::Google;
  if (name == "Amazon") return Store::Amazon;
  if (name == "Apple") return Store::Apple;
  return std::nullopt;
}

// The id becomes a file name and the end of the download address. With no '/' allowed, it stays
// one name inside its folder: even ".." only makes "...zip". A length of 200 passes, 201 does not.
bool IsSafeAppId(std::string_view id) {
  if (id.empty() || id.size() > kMaxAppIdLength) return false;
  for (char c : id)
    if (!IsIdCharacter(c)) return false;
  return true;
}

// A missing setting and an empty one count alike.
bool NoContentServer() { return engine().settings.Get("content_server").value_or("").empty(); }

std::string CPPluginInitializer::FolderEntry(std::string_view name) {
  return std::string(kFolderName) + "/" + std::string(name);
}

bool CPPluginInitializer::BundleExists() const {
  return !bundleID.empty() && engine().data.Exists(BundleEntry());
}

void CPPluginInitializer::OnCreate() {
  bundleID = AppId();
  // Returns before the claim, so an object without an id does not take the shared instance, and
  // inCharge_ stays false.
  if (bundleID.empty()) {
    log::Info("******* CPK: Please provice bundle id");
    return;
  }
  updateManager = object().GetComponent<UpdateManager>();
  inCharge_ = instance.Claim(*this);
  if (!inCharge_) {
    world().Destroy(object());
    return;
  }
  // Only a program with the folder to itself may take it for a leftover.
  if (engine().lock && engine().lock->held()) engine().data.DeleteFolder(kIncomingFolderName);
  world().MarkSurvivor(object());
  // Read once here, so a server set later does not switch this object on.
  off_ = NoContentServer();
  if (off_) {
    log::Info("CPK: no content server set; promotion off");
    return;
  }
  InitiaLizeDirectories();
}

void CPPluginInitializer::OnEnable() {
  if (off_) return;
  InitiaLizeDirectories();
  if (bundleID.empty() || !inCharge_) return;
  if (BundleExists()) {
    if (UpdateManager* manager = updateManager.TryGet()) manager->CheckForDayUpdate();
  } else {
    StartDownload(0);
  }
}

void CPPluginInitializer::InitiaLizeDirectories() {
  engine().data.MakeFolder(kFolderName);
  // CPPlugin appends bare file names to this path and relies on the closing slash.
  downloadDirectoryPath = engine().data.Root().string() + "/" + kFolderName + "/";
  // The server setting is joined to the id as it stands, so it must bring its own separator. An id
  // of "a.b" asks for "a.b.zip".
  fileToDownLoadPath = engine().settings.Get("content_server").value_or("") + bundleID + ".zip";
  downloadedFilePath = downloadDirectoryPath + bundleID + ".zip";
}

void CPPluginInitializer::DeleteFolder() { engine().data.DeleteFolder(kFolderName); }

void CPPluginInitializer::DeleteAndRedownload() {
  if (bundleID.empty() || !inCharge_ || off_) return;
  if (BundleExists()) {
    // With the old archive gone BundleExists turns false, so if this download fails, the next
    // OnEnable starts another instead of an update check. The folder is then made anew, empty.
    DeleteFolder();
    InitiaLizeDirectories();
  }
  // One download at a time: a fresh one replaces one still waiting.
  StopSequence(kSequenceName);
  StartDownload(0);
}

void CPPluginInitializer::StartDownload(float loadTime) {
  StartSequence(kSequenceName, DownloadAndSaveZip(loadTime));
}

Sequence CPPluginInitializer::DownloadAndSaveZip(float loadTime) {
  if (BundleExists()) {
    log::Info("********* CPK: Delete Directories");
    DeleteFolder();
  }
  co_await WaitSeconds(loadTime);
  log::Info("************* CPK: Downloading");
  // The wait below gets a plain pointer, so the request is owned by this sequence's frame, which
  // lives across the suspension. The response reference depends on it too.
  std::unique_ptr<HttpRequest> request = engine().http.Get(fileToDownLoadPath);
  co_await WaitUntil(request.get(), &HttpRequest::Poll);

  const HttpResponse& response = request->response();
  const bool fetched = response.outcome == HttpResponse::Outcome::Success;
  if (fetched) log::Info("************* CPK: Download Complete");
  if (!fetched) log::Error(response.error);
  // The body is saved only after a successful fetch; a failed fetch or save falls through to the
  // retry.
  if (const std::optional<std::string> archive =
          fetched ? SaveIncoming(response.body) : std::nullopt) {
    // A step a frame, so the menu keeps drawing while a large bundle unpacks.
    const std::optional<fs::path> zip = engine().data.Resolve(*archive);
    const std::optional<fs::path> folder = engine().data.Resolve(kIncomingFolderName);
    if (zip && folder) {
      // Kept as a local across the wait, since WaitUntil polls it by address.
      ZipUnpacking unpacking(*zip, *folder);
      co_await WaitUntil(&unpacking, &ZipUnpacking::Poll);
      // The current folder is replaced only after the whole archive has unpacked, so a partly
      // unpacked one never takes its place.
      if (unpacking.succeeded() && MoveIntoPlace()) {
        downloadedSuccessfully = true;
        co_return;
      }
    }
  }
  // A failed fetch has written nothing, so only a fetched bundle can leave files to remove.
  if (fetched) {
    log::Error("the downloaded promotion bundle was not kept");
    engine().data.DeleteFolder(kIncomingFolderName);
  }
  const float delay = timeToRecheckInSecondsIfDownloadFails;
  // Queues a fresh run under the same name, and this one then ends. The delay stays the same and
  // there is no limit on attempts.
  StartDownload(delay);
  log::Info("************* CPK: Retrying in " + FloatText(delay) + " seconds");
}

std::optional<std::string> CPPluginInitializer::SaveIncoming(const std::string& body) {
  DataFolder& data = engine().data;
  const std::string archive = std::string(kIncomingFolderName) + "/" + bundleID + ".zip";
  // Emptying the folder first keeps files of an earlier attempt out of the new bundle; if that
  // fails, nothing is written.
  if (data.DeleteFolder(kIncomingFolderName) && data.Write(archive, body)) return archive;
  return std::nullopt;
}

bool CPPluginInitializer::MoveIntoPlace() {
  DataFolder& data = engine().data;
  // The old folder must go first to free its name for the move. If either step fails, the caller
  // clears the incoming files and retries.
  return data.DeleteFolder(kFolderName) && data.Move(kIncomingFolderName, kFolderName);
}

}  // namespace contrail
