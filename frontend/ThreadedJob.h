#pragma once

#include <memory>
#include <mutex>
#include <thread>

// Runs one piece of work on a thread of its own and says when it has ended.
// A job runs once. Only one job runs in the process at a time (a new game's
// search waits for the last game's instead of sharing the processor with it),
// so the process keeps the last started job: its thread is joined when the
// next job starts and by WaitForLast at shut-down.
class ThreadedJob : public std::enable_shared_from_this<ThreadedJob> {
 public:
  ThreadedJob() = default;
  virtual ~ThreadedJob();
  ThreadedJob(const ThreadedJob&) = delete;
  ThreadedJob& operator=(const ThreadedJob&) = delete;

  bool IsDone() const;  // takes the lock for the one read
  void IsDone(bool value);

  // Starts the worker and returns at once. The previous job must have ended
  // (callers check LastJobRunning first); its thread is joined here.
  // Main thread only; the job must be owned by a shared_ptr.
  virtual void Start();
  // On the worker thread: the work.
  virtual void ThreadFunction() {}
  // On the polling thread, once the work is done: writes "Done now" to the log.
  virtual void OnFinished();
  // True, after calling OnFinished, once the work has ended; false before.
  virtual bool Update();

  // Whether the last job started in the process is still running.
  static bool LastJobRunning();
  // Blocks until the last started job has ended (at most one search); for
  // shut-down, before anything the work uses is destroyed. Main thread only.
  static void WaitForLast();

 private:
  void Run();

  bool m_IsDone = false;
  mutable std::mutex m_Handle;
  std::thread m_Thread;
};
