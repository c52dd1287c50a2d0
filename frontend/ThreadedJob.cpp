#include "ThreadedJob.h"

#include "host/Log.h"

namespace {
// The last started job; it keeps the job (and what its work holds) alive until joined.
std::shared_ptr<ThreadedJob>& lastJob() {
  static std::shared_ptr<ThreadedJob> job;
  return job;
}
}  // namespace

ThreadedJob::~ThreadedJob() {
  // Reached only after WaitForLast or the next Start joined the thread.
  if (m_Thread.joinable()) m_Thread.detach();
}

bool ThreadedJob::IsDone() const {
  std::lock_guard lock(m_Handle);
  return m_IsDone;
}

void ThreadedJob::IsDone(bool value) {
  std::lock_guard lock(m_Handle);
  m_IsDone = value;
}

void ThreadedJob::Start() {
  WaitForLast();
  lastJob() = shared_from_this();
  m_Thread = std::thread([this] { Run(); });
}

void ThreadedJob::OnFinished() { host::debugLog("Done now"); }

bool ThreadedJob::Update() {
  if (!IsDone()) return false;
  OnFinished();
  return true;
}

bool ThreadedJob::LastJobRunning() {
  const auto& job = lastJob();
  return job && !job->IsDone();
}

void ThreadedJob::WaitForLast() {
  auto& job = lastJob();
  if (!job) return;
  if (job->m_Thread.joinable()) job->m_Thread.join();
  job.reset();
}

void ThreadedJob::Run() {
  ThreadFunction();
  IsDone(true);
}
