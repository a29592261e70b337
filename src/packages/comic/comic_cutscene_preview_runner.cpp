/*
 * Plays a queue of cutscene templates one by one, from a single run object that the static calls
 * find or create. Beginning a run stops the one before, then each completion destroys its director
 * and schedules the next entry through the preview host. The queue is also the session flag: it is
 * filled by Begin and cleared by Stop, which also runs after the last entry.
 */
#include "packages/comic/comic_cutscene_preview_runner.h"

#include "packages/comic/comic_cutscene_launcher.h"
#include "packages/comic/comic_cutscene_preview_host.h"

namespace {

/// The runner's state. It sits on the host's object, so that it ends with the engine.
class PreviewRun : public Singleton<PreviewRun> {
public:
    static PreviewRun& Ensure() {
        return Instance() ? *Instance() : *ComicCutscenePreviewHost::Ensure()->Object().Add<PreviewRun>();
    }

    // Stays true in the gap between two cutscenes, when no director exists.
    bool IsActive() const { return !_queue.empty(); }

    std::string Label() const {
        if (!IsActive()) return "";
        return _singleNumber ? fmt::format("Cutscene {}", *_singleNumber)
                             : fmt::format("Cutscene {} / {}", _playingNumber, _queue.size());
    }

    void Begin(std::vector<Asset<SceneTemplate>> queue, std::optional<int> singleNumber,
               Asset<ComicCutsceneTiming> timing) {
        // Comes before the new queue is stored, since it clears the queue and cancels a delay that
        // would otherwise step into the new run.
        Stop();
        _queue = std::move(queue);
        _singleNumber = singleNumber;
        _timing = std::move(timing);
        PlayQueueEntry();
    }

    void Stop() {
        ComicCutscenePreviewHost::CancelPending();
        DestroyActiveInstance();
        _queue.clear();
        _queueIndex = _playingNumber = 0;
    }

private:
    // Empty entries are passed over but still counted: in a queue of an empty slot and one
    // template, the template plays as 2 / 2.
    void PlayQueueEntry() {
        while (_queueIndex < _queue.size() && !_queue[_queueIndex]) ++_queueIndex;
        if (_queueIndex >= _queue.size()) return Stop();

        _playingNumber = _queueIndex + 1;
        DestroyActiveInstance();
        // The callback can run before this assignment. For the first of 3 entries it leaves
        // _queueIndex at 1 with _playingNumber still 1, so the check below compares 2 with 1 and
        // destroys the late instance.
        _director = ComicCutsceneLauncher::Play(
            _queue[_queueIndex], _timing, [this] { OnPlayComplete(); }, false, nullptr);
        // One that completed inside Play could not be destroyed then.
        if (_queueIndex + 1 != _playingNumber) DestroyActiveInstance();
    }

    void OnPlayComplete() {
        DestroyActiveInstance();
        // With 2 entries, the first completion moves the index to 1 and waits for the gap; the
        // second moves it to 2 and ends the session.
        if (++_queueIndex >= _queue.size()) return Stop();
        ComicCutscenePreviewHost::Ensure()->ScheduleDelay(ComicCutsceneLauncher::GapBeforeNextCutscene,
                                                          [this] { PlayQueueEntry(); });
    }

    void DestroyActiveInstance() {
        if (!_director) return;
        _director->Stop();
        _director->Object().Destroy();
        _director = nullptr;
    }

    Ref<ComicCutsceneDirector> _director;
    std::vector<Asset<SceneTemplate>> _queue;
    std::size_t _queueIndex = 0;
    std::size_t _playingNumber = 0;
    std::optional<int> _singleNumber;
    Asset<ComicCutsceneTiming> _timing;
};

} // namespace

bool ComicCutscenePreviewRunner::IsSessionActive() {
    return PreviewRun::Instance() && PreviewRun::Instance()->IsActive();
}

std::string ComicCutscenePreviewRunner::CurrentLabel() {
    return PreviewRun::Instance() ? PreviewRun::Instance()->Label() : "";
}

void ComicCutscenePreviewRunner::PlayAll(std::vector<Asset<SceneTemplate>> templates,
                                         Asset<ComicCutsceneTiming> timing) {
    if (!templates.empty()) PreviewRun::Ensure().Begin(std::move(templates), std::nullopt, std::move(timing));
}

void ComicCutscenePreviewRunner::PlaySingle(Asset<SceneTemplate> cutsceneTemplate, int number,
                                            Asset<ComicCutsceneTiming> timing) {
    if (cutsceneTemplate) PreviewRun::Ensure().Begin({std::move(cutsceneTemplate)}, number, std::move(timing));
}

void ComicCutscenePreviewRunner::Stop() {
    if (PreviewRun::Instance()) PreviewRun::Instance()->Stop();
}
