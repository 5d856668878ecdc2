/*
 * Keeps fixed English and Chinese texts as compile-time constants, so that code can pass a message
 * around and choose its language late. A Message is two pointers: copying it copies no text, and
 * calling it builds a new string in the language of that moment. A Message that is held therefore
 * follows a later change of language, while a string already taken from it does not. The constants
 * have static storage, so the pointers that Shortfall and the refusal functions return stay valid
 * for the whole run.
 */
#pragma once

#include <string>

namespace Kestrune {

/// A text in both languages. Calling it gives the one now chosen.
struct Message {
    // Neither pointer may be null, because the call builds a std::string from the chosen one. The
    // struct does not own the text, so it must outlive the Message, as a string literal does.
    const char* english;
    const char* chinese;

    std::string operator()() const;
};

/// The messages that code shows to the player: `MsgManager::MSG_NEEDMORECOINS()`.
struct MessageTable {
    // Shown for a price beyond the wallet, and for the refusal codes -1 of a purchase and -3 of
    // feeding.
    static constexpr Message MSG_NEEDMORECOINS{"You need more coins", "你需要更多的硬币"};
    static constexpr Message MSG_NEEDMOREGENS{"You need more gems", "你需要更多的宝石"};
    static constexpr Message MSG_HORSEALREADYFEED{"The horse has been fed already today. Try again later.",
                                                  "这匹马今天已经喂了。 稍后再试。"};
    static constexpr Message MSG_HORSEALREADYGROO{"The horse has been groomed already today. Try again later.",
                                                  "马已经在今天修整了。 稍后再试。"};
    static constexpr Message MSG_BREED_ERROR{"The Breeding has failed.", "育种失败。"};
    static constexpr Message MSG_INVALIDHORSENAME{"Insert a valid horse name.", "插入有效的马名称。"};
    // Stands for code -7 of a purchase or a breeding.
    static constexpr Message MSG_MAXHORSES{"The Horses limit has been reached.", "已达到限制。"};
    // The fallback of SaleRefusal, for codes other than -1.
    static constexpr Message MSG_GENERICERROR{"An error occurred on the server.", "服务器上发生错误。"};
    static constexpr Message MSG_WAITLOADING{"Please wait, loading data...", "正在加载数据，请稍候..."};
    static constexpr Message MSG_PASSNOTMATCH{"Error: Password doesn't match confirmation.", "错误：密码不匹配确认。"};
    // Stands for code -1 of a sale.
    static constexpr Message MSG_HORSESMIN{"You need to keep at least one horse.", "你需要至少保持一匹马。"};
    static constexpr Message MSG_SENDEMAIL{"Send recovery email ", "发送辅助邮箱"};
    static constexpr Message MSG_FORGETPASS{"I forgot the password", "我忘记了密码"};
    static constexpr Message MSG_EMAILSENT{"A recovery email has been sent.", "电子邮件已发送。"};
    static constexpr Message MSG_NEEDBUYHORSE{"You neeed to buy a horse first.", "你需要先买马。"};
    static constexpr Message MSG_QUALIFYINGROUND{"Qualifying Round", "第一回合"};
    static constexpr Message MSG_YOUARENOTQUALIFIED{"You are not qualified for the Finals", "你不符合总决赛资格"};
    static constexpr Message MSG_YOUAREQUALIFIED{"You are qualified for the Finals", "你有资格参加总决赛"};
    static constexpr Message MSG_YOUEARNED{"Balance: $", "结余：$"};
    static constexpr Message MSG_COINS{"Coins", "硬币"};
    static constexpr Message MSG_CONGRATSFIRSTPLACE{"Congrats! You've finished in first place.",
                                                    "恭喜！ 你已经完成在第一名。"};
    static constexpr Message MSG_CONGRATSSECONDPLACE{"Congrats! You've finished in second place.",
                                                     "恭喜！ 你完成了第二名。"};
    static constexpr Message MSG_CONGRATSTHIRDPLACE{"Congrats! You've finished in third place.",
                                                    "恭喜！ 你完成了第三名。"};
    static constexpr Message MSG_WATCH{"Watch", "看它"};
    static constexpr Message _MSG_SIMULATE{"Simulate", "模拟它"};
    static constexpr Message MSG_NEXTPHASE{"Next Phase", "下一阶段"};
    static constexpr Message MSG_SKIPTORESULT{"Skip to Result", "跳到结果"};
    static constexpr Message MSG_PLAYMYTURN{"Play my turn", "打我的轮"};
    // The OK label of the dialog that ShowOpEnterOff opens; MSG_RETRY is its other button.
    static constexpr Message MSG_ENTEROFF{"Play Offline Mode", "播放离线模式"};
    static constexpr Message MSG_LOGIN{"Login", "登录"};
    static constexpr Message MSG_BACK{"Back", "回去"};
    static constexpr Message MSG_RETRY{"Retry", "重试"};
    static constexpr Message MSG_NEEDON{"You are offline. You need to login.", "您已离线。 您需要登录。"};
    static constexpr Message MSG_WANTENTEROFF{"It seems you're offline. Check your internet connection.",
                                              "看来你离线了。 检查您的互联网连接。"};
    static constexpr Message MSG_CALFCANT{"This applies only to adult horses.", "这只适用于成年马。"};
};

}  // namespace Kestrune
