/* The baseline of zedcfg write: a plain C program that writes the same two files into a folder
   in the same way, each to a new temporary file that is flushed to the device and then takes
   the file's place. It knows the bytes of the default choices and nothing else. */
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

int main(int argc, char** argv) {
  const char* folder = argc > 1 ? argv[1] : ".";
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
  printf("%s: written\n", folder);
  return 0;
}
