#!/usr/bin/env python3
"""Times the editor's window as a user feels it, on a generated document.

Usage (a virtual screen is needed):
  xvfb-run -a -s "-screen 0 1280x800x24" bench/window_times.py BINARY FILE [EDITS]

Each figure runs from the input (or the start) until the main thread has been idle for 100 ms:
the log line "mainState: ..." is written before the screen is built, so it says nothing of
when the window can be used. The 500 ms status screens of open and save are left out.
"""
import os
import statistics
import subprocess
import sys
import threading
import time

STATUS_SCREEN = 0.5
IDLE_STREAK = 0.1


class Editor:
    def __init__(self, binary, path):
        env = dict(os.environ, XDG_DATA_HOME=os.environ.get("XDG_DATA_HOME", "/tmp/window-times-data"))
        self.started = time.monotonic()
        self.proc = subprocess.Popen([binary, path], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     env=env, text=True)
        self.log = []  # (time, line)
        threading.Thread(target=self._read, daemon=True).start()
        self.window = None
        self.used = []

    def _read(self):
        for line in self.proc.stderr:
            self.log.append((time.monotonic(), line.strip()))

    def wait_log(self, text, after=0.0, timeout=600):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for t, line in list(self.log):
                if t >= after and line == text:
                    return t
            time.sleep(0.005)
        raise TimeoutError(text)

    def main_thread_state(self):
        with open(f"/proc/{self.proc.pid}/task/{self.proc.pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]

    def wait_idle(self):
        """The moment from which the main thread slept for IDLE_STREAK without a break."""
        since = None
        while True:
            now = time.monotonic()
            if self.main_thread_state() in ("S", "D"):
                since = since or now
                if now - since >= IDLE_STREAK:
                    return since
            else:
                since = None
            time.sleep(0.002)

    def rss_mb(self):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0

    def xdo(self, *args):
        subprocess.run(["xdotool", *args], check=True)

    def find_window(self):
        out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.proc.pid)],
                             capture_output=True, text=True, check=True).stdout.split()
        self.window = out[0]
        self.xdo("windowmove", self.window, "0", "0", "windowsize", self.window, "1280", "800")
        time.sleep(0.3)
        self.wait_idle()

    def cpu(self):
        """CPU time of the main thread so far, in seconds (nanoseconds in schedstat)."""
        with open(f"/proc/{self.proc.pid}/task/{self.proc.pid}/schedstat") as f:
            return int(f.read().split()[0]) / 1e9

    def timed(self, *xdotool_args):
        """Wall time from the input to idle. xdotool's own run takes 8 to 25 ms, during which the
        window already works, so the main thread's CPU time of the action goes into self.used."""
        t, c = time.monotonic(), self.cpu()
        self.xdo(*xdotool_args)
        idle = self.wait_idle()
        self.used.append(self.cpu() - c)
        return idle - t

    def timed_click(self, x, y):
        """From the button's release, which is what acts, to idle. xdotool's own "click" sleeps
        about 100 ms after the release, so it cannot time anything."""
        self.xdo("mousemove", str(x), str(y))
        self.wait_idle()
        self.xdo("mousedown", "1")
        self.wait_idle()
        return self.timed("mouseup", "1")

    def timed_key(self, key):
        """From the key's press, which is what acts, to idle (xdotool's "key" waits between press
        and release)."""
        took = self.timed("keydown", key)
        self.xdo("keyup", key)
        self.wait_idle()
        return took


def main():
    binary, path = sys.argv[1], sys.argv[2]
    edits = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    e = Editor(binary, path)
    loading = e.wait_log("mainState: LoadingState")
    root = e.wait_log("mainState: RootState", after=loading)
    idle = e.wait_idle()
    rows = {}
    rows["start to status screen (read and decoded)"] = loading - e.started
    rows["open: publication of the home screen to idle"] = idle - root
    rows["open: start to idle, status screen left out"] = idle - e.started - STATUS_SCREEN
    rows["resident memory after opening (MB)"] = e.rss_mb()
    e.find_window()
    # Each input row: wall time from the input to idle, and the main thread's CPU time for it,
    # medians of five. The baselines are what the driver itself costs for an input that the
    # window ignores.
    def median(name, runs):
        rows[name + " (median of 5)"] = statistics.median(wall for wall, _ in runs)
        rows[name + ": main thread CPU"] = statistics.median(cpu for _, cpu in runs)

    def measured(took):
        return took, e.used[-1]

    median("baseline: a button release over an empty corner",
           [measured(e.timed_click(1275, 795 - i)) for i in range(5)])
    median("baseline: a key press that nothing takes", [measured(e.timed_key("Shift_L")) for i in range(5)])
    opened, back = [], []
    for _ in range(5):
        opened.append(measured(e.timed_click(400, 265)))
        back.append(measured(e.timed_click(40, 47)))
    median("open the first slot contents", opened)
    median("back to the home screen", back)

    def edit(i):
        e.xdo("mousemove", "600", "131", "click", "1")
        e.wait_idle()
        e.xdo("key", "ctrl+a", "type", f"img/x{i}.png")
        e.wait_idle()
        return measured(e.timed_key("Return"))

    median("one field edit (Enter)", [edit(i) for i in range(5)])
    # Save: the status screen, then the same screen again.
    t = time.monotonic()
    e.xdo("key", "ctrl+s")
    saving = e.wait_log("mainState: SavingState", after=t)
    back = e.wait_log("mainState: RootState", after=saving)
    rows["save: back to the screen after the status screen, to idle"] = e.wait_idle() - back
    for i in range(edits):
        e.xdo("mousemove", "600", "131", "click", "1", "key", "ctrl+a", "type", f"img/{i}.png")
        e.xdo("key", "Return")
    e.wait_idle()
    rows[f"resident memory after {edits} more edits (MB)"] = e.rss_mb()
    e.proc.kill()
    for name, value in rows.items():
        unit = "" if "MB" in name else " ms"
        shown = value if "MB" in name else value * 1000
        print(f"{name}: {shown:.0f}{unit}")


if __name__ == "__main__":
    main()
