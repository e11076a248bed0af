#pragma once
// Fetches the cross-promotion bundle: a zip named after the game's own
// application identifier, downloaded from the content server into the folder
// "CP Plugin" of the data folder and unpacked there. Failed downloads are
// retried after a delay, without limit. With no content server set (the stock
// settings) the promotion is off: one line says so, nothing is fetched and
// the button stays hidden. Lives on one object with the
// UpdateManager that asks for a fresh bundle once a week; that object survives
// scene loads.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/sequence.h"
#include "platform/shared_instance.h"

namespace contrail {

class UpdateManager;

// Where the promotion button sends the player.
enum class Store { Google = 0, Amazon = 1, Apple = 2 };

// "Google", "Amazon" or "Apple"; nothing for any other name.
std::optional<Store> StoreFromName(std::string_view name);

// Whether `id` may become part of a file name and an address: 1 to 200
// letters, digits, '.', '_' and '-'.
bool IsSafeAppId(std::string_view id);

// No content server is set (the stock settings): the promotion is off.
bool NoContentServer();

class CPPluginInitializer : public Component {
 public:
  static inline SharedInstance<CPPluginInitializer> instance;
  // The bundle's folder inside the data folder.
  static constexpr char kFolderName[] = "CP Plugin";
  // Where a download is unpacked before it moves into place whole, so that a
  // bundle cut short (the program killed while unpacking) is never taken
  // for one; what a killed program left there goes at the next start.
  static constexpr char kIncomingFolderName[] = ".CP Plugin.incoming";

  Store storeType = Store::Google;
  Ref<UpdateManager> updateManager;
  std::string bundleID;
  std::string downloadDirectoryPath;
  std::string fileToDownLoadPath;
  std::string downloadedFilePath;
  bool loadInSequence = true;
  float timeToRecheckInSecondsIfDownloadFails = 60;
  bool downloadedSuccessfully = false;

  // Throws the bundle away (when there is one) and downloads it again.
  void DeleteAndRedownload();

  void OnCreate() override;
  void OnEnable() override;

  // The bundle and a file of the folder as paths inside the data folder.
  std::string BundleEntry() const { return FolderEntry(bundleID + ".zip"); }
  static std::string FolderEntry(std::string_view name);
  bool BundleExists() const;

 private:
  void InitiaLizeDirectories();
  Sequence DownloadAndSaveZip(float loadTime);
  void StartDownload(float loadTime);
  // Writes the bundle into the incoming folder; the archive's path there.
  std::optional<std::string> SaveIncoming(const std::string& body);
  // The incoming folder, unpacked, becomes the bundle's folder.
  bool MoveIntoPlace();
  void DeleteFolder();

  // A copy that found another in charge does no work while it waits to go.
  bool inCharge_ = false;
  // NoContentServer() when it was made: off for the rest of the run.
  bool off_ = false;
};

}  // namespace contrail
