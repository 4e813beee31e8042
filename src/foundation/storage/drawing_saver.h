// One save of the open drawing, from the canvas to the gallery; and what follows when its files fail to be written.
//
// Such a save is kept in memory by the store and written again at the next chance: the next save, a pause or the quit.
// Meanwhile its entry stays in the gallery and shows it; an entry moves to the top, with a new date, once a save of it
// is on disk.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/gfx/sprite.h"
#include "foundation/io/pending_write.h"
#include "foundation/io/write_failure.h"
#include "foundation/model/page_types.h"

namespace coloring {

class CurrentDrawingModel;
class DrawingStore;
class ThumbnailCache;
class ThumbnailPause;

// The name under which the drawing is saved if that happens now. A new drawing never takes a name in use: its time
// stamp then moves on to the next free second, for the clock may show a second again (set back, or summer time ending).
std::string GetColoringFileName(const CurrentDrawingModel& drawing,
                                const std::function<bool(const std::string& name)>& isInUse);

void TellThatSavingFailed();

class DrawingSaver {
 public:
  DrawingSaver(const Object& owner, DrawingStore& store, ThumbnailCache& thumbnails, ThumbnailPause& pause)
      : _owner(owner), _store(store), _thumbnails(thumbnails), _pause(pause) {}

  void SaveTotalDrawing(bool savingDueToScreenChange);

  // Ends a save that is waiting for its frame, when that frame may never come.
  void Hurry();

  // Writes again the saves that could not be written.
  void WriteAgainWhatFailed();

  // Shows, as the next frame would, what the writes that have ended mean for the gallery and the canvas. True if any
  // failed, which the caller tells.
  bool TakeFinishedWrites();

  // The drawings whose last save is not on disk, as far as the writes taken tell, by base path and with why: kept in
  // memory to be written again, or lost with nothing to write. A drawing leaves once a save of it is written, once a
  // save finds that the user let its changes go, or once it is deleted.
  std::map<std::string, WriteFailure> Unwritten();
  void Forget(const std::string& basePath) { _lost.erase(basePath); }

  bool BusySaving() const { return _busySaving; }
  void SetBusySaving(bool busy) { _busySaving = busy; }
  bool SavingSuccess() const { return _savingSuccess; }
  void SetSavingSuccess(bool success) { _savingSuccess &= success; }

 private:
  // What a save changes about the view, and gives back.
  struct View {
    bool showsFrame = false;
    bool isSmall = false;
    bool showsWaitPanel = false;
  };

  struct Write {
    std::string basePath;
    PendingWrite files;
    bool showsAsNewestOnceWritten = true;
  };

  Task SaveTotalDrawingInBackground(bool savingDueToScreenChange);
  void CaptureAndFinish();
  bool SaveDrawing(const CurrentDrawingModel& drawing, bool isNew);
  Sprite ProcessSaveDrawing(const CurrentDrawingModel& drawing, bool isNew);
  bool IsNameInUse(const std::string& name) const;
  void ListInGallery(const PagePtr& page);
  void RestoreView() const;

  void Watch(Write write);
  Task WatchWrites();
  void MarkAsWritten(const std::string& basePath, bool showsAsNewest);
  void KeepUnwritten(const std::string& basePath);

  const Object& _owner;
  DrawingStore& _store;
  ThumbnailCache& _thumbnails;
  ThumbnailPause& _pause;

  bool _busySaving = false;
  bool _savingSuccess = false;
  View _view;
  TaskHandle _save;
  std::deque<PagePtr> _recentlyListed;

  std::deque<Write> _writes;  // Oldest first.
  TaskHandle _watch;
  std::set<std::string> _neverWritten;  // The names of new drawings of which no version is on disk yet.
  std::set<std::string> _lost;          // Base paths whose last save failed with nothing kept to write again.
};

}  // namespace coloring
