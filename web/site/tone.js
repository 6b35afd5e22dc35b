// The short tone at the cue, made by Web Audio: no sound file to carry. A browser lets a page
// start sound only once the user has used the page, so the command that gives the cue prepares
// it, not the cue's timer.
let audio = null;

export function prepareTone() {
  audio ??= new AudioContext();
  if (audio.state === "suspended") audio.resume().catch(() => {});
}

export function playTone() {
  if (!audio) return;
  const start = audio.currentTime;
  const gain = new GainNode(audio, { gain: 0 });
  gain.gain.linearRampToValueAtTime(0.3, start + 0.01);
  gain.gain.setValueAtTime(0.3, start + 0.2);
  gain.gain.linearRampToValueAtTime(0, start + 0.25);
  const beep = new OscillatorNode(audio, { frequency: 880 });
  beep.connect(gain).connect(audio.destination);
  beep.start(start);
  beep.stop(start + 0.25);
}
