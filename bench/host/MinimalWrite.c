/* The baseline of zedcfg write: a plain C program that writes the same two files into a folder
   in the same way, each to a new temporary file that is flushed to the device and then takes
   the file's place. It knows the bytes of the default choices and nothing else.

     bench_minimal_write [--read-back] FOLDER

   With --read-back it also does the rest of what a write of zedcfg must do for a card: the
   folder's file system synced as a whole once both files are in place, then each file read
   back past the cache (its cached pages dropped first) and held against what was written. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static int write_whole(const char* folder, const char* name, const char* text) {
  char target[4096], temporary[4096];
  snprintf(target, sizeof target, "%s/%s", folder, name);
  snprintf(temporary, sizeof temporary, "%s/~zed%08x.tmp", folder, (unsigned)getpid());
  const int file = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0)
    return 1;
  const size_t length = strlen(text);
  const int written = write(file, text, length) == (ssize_t)length && fsync(file) == 0;
  if (close(file) != 0 || !written || rename(temporary, target) != 0) {
    unlink(temporary);
    return 1;
  }
  return 0;
}

static int sync_folder(const char* folder) {
  const int descriptor = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0)
    return 1;
  const int failed = syncfs(descriptor) != 0;
  return close(descriptor) != 0 || failed;
}

/* 0 when the file holds exactly `text`. */
static int read_back(const char* folder, const char* name, const char* text) {
  char path[4096], bytes[4096];
  snprintf(path, sizeof path, "%s/%s", folder, name);
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return 1;
  posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
  size_t length = 0;
  ssize_t count;
  while ((count = read(file, bytes + length, sizeof bytes - length)) > 0)
    length += (size_t)count;
  close(file);
  return count < 0 || length != strlen(text) || memcmp(bytes, text, length) != 0;
}

int main(int argc, char** argv) {
  const int check = argc > 1 && strcmp(argv[1], "--read-back") == 0;
  const char* folder = argc > 1 + check ? argv[1 + check] : ".";
  const time_t now = time(NULL);
  struct tm local;
  localtime_r(&now, &local);
  char configuration[256];
  snprintf(configuration, sizeof configuration,
           "VideoSize=1\r\nVideoQuality=0\r\nRecordWithAudio=0\r\nEV=6\r\nVideoClipTime=5 \r\n"
           "Color=0\r\nAutoPowerOff=1\r\nFlicker=0\r\nTimeStamp=1\r\nMotionSensitivity=3\r\n"
           "TimeStampLogoTXT= \r\nDateTime=%04d/%02d/%02d-%02d:%02d:%02d\r\ndelete=1",
           local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
           local.tm_sec);
  const char* saved = "VideoSize=1\r\nVideoQuality=0\r\nColor=0\r\nFlicker=0\r\nTimeStamp=1";
  if (write_whole(folder, "usercfg.txt", configuration) ||
      write_whole(folder, "Save Config.txt", saved))
    return 1;
  if (check && (sync_folder(folder) || read_back(folder, "usercfg.txt", configuration) ||
                read_back(folder, "Save Config.txt", saved)))
    return 1;
  printf("%s: written\n", folder);
  return 0;
}
