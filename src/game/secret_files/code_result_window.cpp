/*
 * Shows the verdict on a code and, for a valid one, the case beneath it. Show starts by resetting
 * through HideCase, then fills the labels and hands over to Animate, whose last callback arms the
 * Play button. The armed state is nothing but the button's "active" class, which IsPlayArmed
 * reads, so whatever hides the case must also kill the animation.
 */
#include "game/secret_files/code_result_window.h"

#include "engine/ui/element_tweens.h"

namespace {

Sequence Bounce(Ref<Element> element, Ease out, Ease back) {
    return Sequence().Append(ScaleTo(element, 1.15f, 0.3f, out)).Append(ScaleTo(element, 1.0f, 0.3f, back));
}

} // namespace

CodeResultWindow::CodeResultWindow(Element& root)
    : _codeResultWindow(root.Find("CodeResultWindow")),
      _codeResultLabel(root.Find<Label>("CodeResultLabel")),
      _caseContainer(root.Find("CaseWindow")),
      _spacer(root.Find("Spacer")),
      _caseNameLabel(root.Find<Label>("CaseNameLabel")),
      _difficultyContainer(root.Find("DifficultyContainer")),
      _playBtn(root.Find("PlayBtn")) {
    HideCase();
}

void CodeResultWindow::Show(const LocalizedString& result, const LocalizedString& caseName, int difficulty,
                            bool isValid) {
    HideCase();
    _codeResultWindow->RemoveClass("closed");
    // Without a verdict the label keeps its old text and classes; this class is what tells the two
    // looks apart.
    _codeResultWindow->SetClass("from-gallery", result.IsEmpty());
    if (!result.IsEmpty()) {
        _codeResultLabel->Bind(result);
        _codeResultLabel->SetClass("granted", isValid);
        _codeResultLabel->SetClass("denied", !isValid);
    }
    if (isValid) BindCase(caseName, difficulty);
    Animate(!result.IsEmpty(), isValid);
}

void CodeResultWindow::BindCase(const LocalizedString& caseName, int difficulty) {
    SetCaseShown(true);
    // Keeps the case invisible until its own bounce starts, which after a verdict is 0.6 seconds
    // later.
    _caseContainer->SetScale({0, 0});
    _caseNameLabel->Bind(caseName);
    // With a difficulty of 3, steps 0, 1 and 2 are shown and the rest hidden. Zero hides every
    // mark.
    for (int step = 0; Element * mark : _difficultyContainer->Children()) mark->SetDisplayed(step++ < difficulty);
}

void CodeResultWindow::Animate(bool hasVerdict, bool isValid) {
    const Sequence sequence;
    if (hasVerdict) sequence.Append(Bounce(_codeResultLabel, Ease::OutBack, Ease::InBack));
    if (isValid) {
        // Play is armed after both bounces, 1.2 seconds in, or after 0.6 seconds when there is no
        // verdict.
        sequence.Append(Bounce(_caseContainer, Ease::OutQuad, Ease::InQuad)).AppendCallback([this] {
            _caseContainer->ClearStyle(Style::Scale);
            _playBtn->AddClass("active");
            _playBtn->Focus();
        });
    }
    animation = sequence.SetLink(this);
}

void CodeResultWindow::HideCase() {
    // Left running, it would arm a Play button that is no longer there.
    animation.Kill();
    // A killed bounce stops at whatever scale it had reached, so both scales are cleared here.
    _codeResultLabel->ClearStyle(Style::Scale);
    _caseContainer->ClearStyle(Style::Scale);
    _playBtn->RemoveClass("active");
    SetCaseShown(false);
}

void CodeResultWindow::Close() {
    _codeResultWindow->AddClass("closed");
    HideCase();
}

void CodeResultWindow::SetCaseShown(bool shown) {
    _caseContainer->SetDisplayed(shown);
    _spacer->SetDisplayed(!shown);
}
