/*
 * Runs the prepared search on the worker, catching every exception so that none leaves the thread
 * function, and hands its text over under a mutex.
 */
#include "EngineThread.h"

#include <exception>
#include <utility>

void EngineThread::ThreadFunction() {
  try {
    result_ = move(*search);
  } catch (const std::exception& e) {
    std::lock_guard lock(errorMutex_);
    error_ = std::string("The computer's move failed: ") + e.what();
  } catch (...) {
    std::lock_guard lock(errorMutex_);
    error_ = "The computer's move failed";
  }
}

std::string EngineThread::TakeError() {
  std::lock_guard lock(errorMutex_);
  return std::exchange(error_, {});
}
