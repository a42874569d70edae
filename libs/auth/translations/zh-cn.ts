<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AccountRules</name>
    <message>
        <source>Must be a valid email address or phone number</source>
        <translation>必须是有效的邮箱地址或手机号</translation>
    </message>
    <message>
        <source>Must be a valid email address</source>
        <translation>必须是有效的邮箱地址</translation>
    </message>
    <message>
        <source>Must be a valid phone number</source>
        <translation>必须是有效的手机号</translation>
    </message>
    <message>
        <source>Invalid account format</source>
        <translation>账号格式无效</translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation>请输入有效的邮箱地址或手机号</translation>
    </message>
    <message>
        <source>Please enter a valid email address</source>
        <translation>请输入有效的邮箱地址</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>请输入有效的手机号</translation>
    </message>
    <message>
        <source>Please enter a valid account</source>
        <translation>请输入有效的账号</translation>
    </message>
</context>
<context>
    <name>BindDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>BindEmailDialog</name>
    <message>
        <source>Verify New Email</source>
        <translation>验证新邮箱</translation>
    </message>
    <message>
        <source>Binding email...</source>
        <translation>正在绑定邮箱...</translation>
    </message>
    <message>
        <source>Email successfully bound</source>
        <translation>邮箱绑定成功</translation>
    </message>
    <message>
        <source>Failed to bind email</source>
        <translation>邮箱绑定失败</translation>
    </message>
</context>
<context>
    <name>BindPhoneDialog</name>
    <message>
        <source>Bind Phone Number</source>
        <translation>绑定手机号</translation>
    </message>
    <message>
        <source>Successfully bound new phone number: %1</source>
        <translation>已成功绑定新手机号：%1</translation>
    </message>
</context>
<context>
    <name>BindStatusWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Operation completed successfully</source>
        <translation>操作成功完成</translation>
    </message>
</context>
<context>
    <name>BingWechatDialog</name>
    <message>
        <source>Bind WeChat</source>
        <translation>绑定微信</translation>
    </message>
    <message>
        <source>Binding WeChat account...</source>
        <translation>正在绑定微信账号...</translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully bound to this account.</source>
        <translation>您的微信账号已成功绑定到此账户。</translation>
    </message>
    <message>
        <source>Failed to bind WeChat. Please try again.</source>
        <translation>绑定微信失败，请重试。</translation>
    </message>
</context>
<context>
    <name>ChangeEmailDialog</name>
    <message>
        <source>Change Email</source>
        <translation>更换邮箱</translation>
    </message>
    <message>
        <source>Changing email...</source>
        <translation>正在更换邮箱...</translation>
    </message>
    <message>
        <source>Email successfully changed</source>
        <translation>邮箱更换成功</translation>
    </message>
    <message>
        <source>Failed to change email</source>
        <translation>邮箱更换失败</translation>
    </message>
</context>
<context>
    <name>CreateAccountWidget</name>
    <message>
        <source>Create your Velmo account</source>
        <translation>创建您的 Velmo 账户</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Already have an account?</source>
        <translation>已有账户？</translation>
    </message>
    <message>
        <source>Creating account...</source>
        <translation>正在创建账户...</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Account already exists. Please try signing in instead.</source>
        <translation>账户已存在，请尝试登录。</translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation>发送过于频繁，请稍后再试。</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>验证码发送失败，请重试。</translation>
    </message>
    <message>
        <source>Password must be 8-32 characters and contain both letters and numbers</source>
        <translation>密码须为 8-32 个字符，且同时包含字母和数字</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation>请输入有效的 6 位验证码</translation>
    </message>
    <message>
        <source>Please get a verification code for this account</source>
        <translation>请先为此账户获取验证码</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>验证码无效</translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation>密码过于简单，请使用更强的密码。</translation>
    </message>
    <message>
        <source>Account creation failed. Please try again.</source>
        <translation>创建账户失败，请重试。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>邮箱/手机号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please read the </source>
        <translation>请仔细阅读</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation>。继续即表示您同意上述条款。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Must be 6 digits</source>
        <translation>必须为 6 位数字</translation>
    </message>
    <message>
        <source>Must be at least 8 characters</source>
        <translation>至少需要 8 个字符</translation>
    </message>
</context>
<context>
    <name>DeleteAccountConfirmWidget</name>
    <message>
        <source>Delete this account?</source>
        <translation>确定要注销此账户吗？</translation>
    </message>
    <message>
        <source>Confirm Account Deletion</source>
        <translation>确认注销账户</translation>
    </message>
    <message>
        <source>Account deletion is permanent and irreversible. Once the account is deleted, all related information is removed completely and cannot be restored, including the configuration you uploaded.</source>
        <translation>账户注销是永久且不可逆的。一旦注销，所有相关信息都将被彻底删除且无法恢复，包括您上传的配置。</translation>
    </message>
    <message>
        <source>Failed to delete account</source>
        <translation>注销账户失败</translation>
    </message>
    <message>
        <source>Verification session expired. Please restart the process.</source>
        <translation>验证会话已过期，请重新开始。</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在注销...</translation>
    </message>
</context>
<context>
    <name>DeleteAccountDialog</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation>永久注销账户</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>验证失败</translation>
    </message>
</context>
<context>
    <name>DeleteAccountVerifyWidget</name>
    <message>
        <source>Permanently Delete Account</source>
        <translation>永久注销账户</translation>
    </message>
    <message>
        <source>Use phone number to verify</source>
        <translation>使用手机号验证</translation>
    </message>
    <message>
        <source>Use WeChat to verify</source>
        <translation>使用微信验证</translation>
    </message>
    <message>
        <source>Use email to verify</source>
        <translation>使用邮箱验证</translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Current device</source>
        <translation>当前设备</translation>
    </message>
    <message>
        <source>Active device</source>
        <translation>活跃设备</translation>
    </message>
    <message>
        <source>Logging out...</source>
        <translation>正在退出登录...</translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation>无法发送请求</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to sign out device</source>
        <translation>设备退出登录失败</translation>
    </message>
    <message>
        <source>Failed to sign out device: %1</source>
        <translation>设备退出登录失败：%1</translation>
    </message>
</context>
<context>
    <name>DeviceManageDialog</name>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Request could not be sent</source>
        <translation>无法发送请求</translation>
    </message>
    <message>
        <source>Failed to load device list: %1</source>
        <translation>加载设备列表失败：%1</translation>
    </message>
</context>
<context>
    <name>JuxAuth::AccessTokenManage</name>
    <message>
        <source>Sign in to use this feature</source>
        <translation>请登录后使用此功能</translation>
    </message>
    <message>
        <source>Your sign-in has expired: sign in again</source>
        <translation>登录已过期：请重新登录</translation>
    </message>
    <message>
        <source>Cannot save login information</source>
        <translation>无法保存登录信息</translation>
    </message>
    <message>
        <source>Invalid token</source>
        <translation>令牌无效</translation>
    </message>
    <message>
        <source>Invalid refresh token</source>
        <translation>刷新令牌无效</translation>
    </message>
</context>
<context>
    <name>JuxAuth::BindButton</name>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Bind %1</source>
        <translation>绑定%1</translation>
    </message>
    <message>
        <source>Change Phone</source>
        <translation>更换手机号</translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation>解绑邮箱</translation>
    </message>
    <message>
        <source>Change Email</source>
        <translation>更换邮箱</translation>
    </message>
    <message>
        <source>Unbind WeChat</source>
        <translation>解绑微信</translation>
    </message>
    <message>
        <source>Please bind mobile number first</source>
        <translation>请先绑定手机号</translation>
    </message>
    <message>
        <source>To ensure the security and normal use of your account, please bind your mobile phone number first according to the relevant provisions of the Cybersecurity Law.</source>
        <translation>为保障您的账户安全和正常使用，根据《网络安全法》相关规定，请先绑定手机号。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginBindPhoneWidget</name>
    <message>
        <source>To ensure account security and normal use, please bind your phone number according to relevant regulations.</source>
        <translation>为保障账户安全和正常使用，请根据相关规定绑定手机号。</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>请输入有效的手机号</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation>发送过于频繁，请稍后再试。</translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation>该手机号已绑定其他账户</translation>
    </message>
    <message>
        <source>This phone number is already registered</source>
        <translation>该手机号已注册</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>验证码发送失败，请重试。</translation>
    </message>
    <message>
        <source>Please enter a valid verification code</source>
        <translation>请输入有效的验证码</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>请先获取验证码</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>正在绑定...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>验证码无效</translation>
    </message>
    <message>
        <source>Bind failed. Please try again.</source>
        <translation>绑定失败，请重试。</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>获取验证码</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginDialog</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>JuxAuth::LoginWidget</name>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign In Failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Unable to save your sign-in information. Please try again.</source>
        <translation>无法保存您的登录信息，请重试。</translation>
    </message>
    <message>
        <source>Switch to China Mainland Account</source>
        <translation>切换到中国大陆账户</translation>
    </message>
    <message>
        <source>Switch to Global Account</source>
        <translation>切换到国际账户</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInCommon</name>
    <message>
        <source>Please read the </source>
        <translation>请仔细阅读</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation>。继续即表示您同意上述条款。</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInOffer</name>
    <message>
        <source>Sign in to continue</source>
        <translation>登录以继续</translation>
    </message>
    <message>
        <source>This feature works through your Velmo account. Sign in and try again.</source>
        <translation>此功能需要通过您的 Velmo 账户使用。请登录后重试。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWidget</name>
    <message>
        <source>Sign in to Velmo</source>
        <translation>登录 Velmo</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>邮箱/手机号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Verification Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Don't have an account?</source>
        <translation>还没有账户？</translation>
    </message>
    <message>
        <source>Create an Account</source>
        <translation>创建账户</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation>使用微信登录</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>使用 Apple 登录</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message>
        <source>Please enter a valid email address or phone number</source>
        <translation>请输入有效的邮箱地址或手机号</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>验证码发送失败，请重试。</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>验证码无效</translation>
    </message>
    <message>
        <source>Invalid account or password</source>
        <translation>账号或密码错误</translation>
    </message>
    <message>
        <source>Login failed. Please try again.</source>
        <translation>登录失败，请重试。</translation>
    </message>
</context>
<context>
    <name>JuxAuth::SignInWithWidget</name>
    <message>
        <source>Waiting for sign in</source>
        <translation>等待登录</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>使用 Google 登录</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>使用 Apple 登录</translation>
    </message>
    <message>
        <source>Sign in with WeChat</source>
        <translation>使用微信登录</translation>
    </message>
    <message>
        <source>Back to Sign In</source>
        <translation>返回登录</translation>
    </message>
    <message>
        <source>Failed to get session id</source>
        <translation>获取会话 ID 失败</translation>
    </message>
    <message>
        <source>Failed to get the login URL</source>
        <translation>获取登录链接失败</translation>
    </message>
    <message>
        <source>If your browser does not open the login page, </source>
        <translation>如果浏览器没有打开登录页面，</translation>
    </message>
    <message>
        <source>open it manually</source>
        <translation>请手动打开</translation>
    </message>
    <message>
        <source> or </source>
        <translation>或</translation>
    </message>
    <message>
        <source>copy the URL</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Scanning QR code with WeChat</source>
        <translation>使用微信扫描二维码</translation>
    </message>
    <message>
        <source>Sign in from your browser to continue</source>
        <translation>请在浏览器中登录以继续</translation>
    </message>
    <message>
        <source>Please confirm on %1</source>
        <translation>请在 %1 上确认</translation>
    </message>
    <message>
        <source>Failed to verify</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>URL has been copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Connecting to server</source>
        <translation>正在连接服务器</translation>
    </message>
    <message>
        <source>Please confirm on WeChat</source>
        <translation>请在微信上确认</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>JuxAuth::UserPageWidgetGlobal</name>
    <message>
        <source>Show Personal Info</source>
        <translation>显示个人信息</translation>
    </message>
    <message>
        <source>Hide Personal Info</source>
        <translation>隐藏个人信息</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Deleting Account</source>
        <translation>注销账户</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>WeChat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Login device</source>
        <translation>登录设备</translation>
    </message>
    <message>
        <source>Device Manage</source>
        <translation>设备管理</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>Refresh Failed</source>
        <translation>刷新失败</translation>
    </message>
    <message>
        <source>Failed to refresh account information.</source>
        <translation>刷新账户信息失败。</translation>
    </message>
    <message>
        <source>Unable to Reset Password</source>
        <translation>无法重置密码</translation>
    </message>
    <message>
        <source>Please bind a phone number or email address first to reset your password.</source>
        <translation>请先绑定手机号或邮箱，再重置密码。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Your account has been logged out because it was used on too many devices.</source>
        <translation>您的账户因在过多设备上使用已被退出登录。</translation>
    </message>
    <message>
        <source>Your account has been logged out.</source>
        <translation>您的账户已退出登录。</translation>
    </message>
    <message>
        <source>Your account has been logged out from this device.</source>
        <translation>您的账户已在此设备上退出登录。</translation>
    </message>
    <message>
        <source>An unknown error occurred. Please log in again.</source>
        <translation>发生未知错误，请重新登录。</translation>
    </message>
    <message>
        <source>Velmo Notification</source>
        <translation>Velmo 通知</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Windows 11</source>
        <translation>Windows 11</translation>
    </message>
    <message>
        <source>Windows %1</source>
        <translation>Windows %1</translation>
    </message>
    <message>
        <source>macOS %1.%2</source>
        <translation>macOS %1.%2</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>%1 minutes ago</source>
        <translation>%1 分钟前</translation>
    </message>
    <message>
        <source>%1 hours ago</source>
        <translation>%1 小时前</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>%1 months ago</source>
        <translation>%1 个月前</translation>
    </message>
    <message>
        <source>%1 years ago</source>
        <translation>%1 年前</translation>
    </message>
</context>
<context>
    <name>ResetPasswordDialog</name>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
</context>
<context>
    <name>ResetPasswordSuccessWidget</name>
    <message>
        <source>Password Reset Successful</source>
        <translation>密码重置成功</translation>
    </message>
    <message>
        <source>Your password has been successfully reset. You can now use your new password to sign in.</source>
        <translation>您的密码已成功重置，现在可以使用新密码登录。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ResetPasswordWidget</name>
    <message>
        <source>Reset your Velmo password</source>
        <translation>重置您的 Velmo 密码</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Remember your password?</source>
        <translation>想起密码了？</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Account not found. Please check your email or phone number.</source>
        <translation>找不到账户，请检查邮箱或手机号。</translation>
    </message>
    <message>
        <source>Sending too frequently. Please wait a moment and try again.</source>
        <translation>发送过于频繁，请稍后再试。</translation>
    </message>
    <message>
        <source>Failed to send verification code. Please try again.</source>
        <translation>验证码发送失败，请重试。</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>密码至少需要 8 个字符</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Please enter a valid 6-digit verification code</source>
        <translation>请输入有效的 6 位验证码</translation>
    </message>
    <message>
        <source>Please send verification code first</source>
        <translation>请先发送验证码</translation>
    </message>
    <message>
        <source>Resetting password...</source>
        <translation>正在重置密码...</translation>
    </message>
    <message>
        <source>Invalid verification code</source>
        <translation>验证码无效</translation>
    </message>
    <message>
        <source>Password is too simple. Please use a stronger password.</source>
        <translation>密码过于简单，请使用更强的密码。</translation>
    </message>
    <message>
        <source>Password reset failed. Please try again.</source>
        <translation>密码重置失败，请重试。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Email/Phone</source>
        <translation>邮箱/手机号</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please read the </source>
        <translation>请仔细阅读</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source> and </source>
        <translation>和</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source> carefully. By continuing, you are indicating your agreement.</source>
        <translation>。继续即表示您同意上述条款。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Get code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Must be 6 digits</source>
        <translation>必须为 6 位数字</translation>
    </message>
    <message>
        <source>Must be at least 8 characters</source>
        <translation>至少需要 8 个字符</translation>
    </message>
</context>
<context>
    <name>UnBindEmailDialog</name>
    <message>
        <source>Unbinding email...</source>
        <translation>正在解绑邮箱...</translation>
    </message>
    <message>
        <source>Email successfully unbound</source>
        <translation>邮箱解绑成功</translation>
    </message>
    <message>
        <source>Failed to unbind email</source>
        <translation>邮箱解绑失败</translation>
    </message>
    <message>
        <source>Unbind Email</source>
        <translation>解绑邮箱</translation>
    </message>
</context>
<context>
    <name>UnBingWechatDialog</name>
    <message>
        <source>Unbinding WeChat account...</source>
        <translation>正在解绑微信账号...</translation>
    </message>
    <message>
        <source>Your WeChat account has been successfully unbound from this account.</source>
        <translation>您的微信账号已成功与此账户解绑。</translation>
    </message>
    <message>
        <source>Failed to unbind WeChat. Please try again.</source>
        <translation>解绑微信失败，请重试。</translation>
    </message>
    <message>
        <source>Unbind WeChat</source>
        <translation>解绑微信</translation>
    </message>
</context>
<context>
    <name>UnbindDialogBase</name>
    <message>
        <source>Verify Phone Number</source>
        <translation>验证手机号</translation>
    </message>
</context>
<context>
    <name>UserPageWidgetGlobal</name>
    <message>
        <source>ID: %1</source>
        <translation>ID：%1</translation>
    </message>
</context>
<context>
    <name>VerifyCodePage</name>
    <message>
        <source>Enter verification code</source>
        <translation>输入验证码</translation>
    </message>
    <message>
        <source>Get Code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>正在发送...</translation>
    </message>
    <message>
        <source>Sending too frequently. Please try again later.</source>
        <translation>发送过于频繁，请稍后再试。</translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在验证...</translation>
    </message>
    <message>
        <source>Session timeout</source>
        <translation>会话超时</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>验证失败</translation>
    </message>
</context>
<context>
    <name>VerifyEmailWidget</name>
    <message>
        <source>Enter email address</source>
        <translation>输入邮箱地址</translation>
    </message>
    <message>
        <source>Account already registered</source>
        <translation>账号已注册</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Verify Email</source>
        <translation>验证邮箱</translation>
    </message>
    <message>
        <source>Please enter email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>请先获取验证码</translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidget</name>
    <message>
        <source>Verify New Email</source>
        <translation>验证新邮箱</translation>
    </message>
</context>
<context>
    <name>VerifyNewEmailWidgetForChange</name>
    <message>
        <source>Verify New Email</source>
        <translation>验证新邮箱</translation>
    </message>
</context>
<context>
    <name>VerifyNewPhoneWidget</name>
    <message>
        <source>Enter new phone number</source>
        <translation>输入新手机号</translation>
    </message>
    <message>
        <source>This phone number is already bound to another account</source>
        <translation>该手机号已绑定其他账户</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>Resend (%1s)</source>
        <translation>重新发送（%1 秒）</translation>
    </message>
    <message>
        <source>Verify New Phone Number</source>
        <translation>验证新手机号</translation>
    </message>
    <message>
        <source>Please enter a valid phone number</source>
        <translation>请输入有效的手机号</translation>
    </message>
    <message>
        <source>New phone number cannot be the same as current phone number</source>
        <translation>新手机号不能与当前手机号相同</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>请先获取验证码</translation>
    </message>
    <message>
        <source>Binding...</source>
        <translation>正在绑定...</translation>
    </message>
    <message>
        <source>Phone binding failed</source>
        <translation>手机号绑定失败</translation>
    </message>
</context>
<context>
    <name>VerifyOldEmailWidget</name>
    <message>
        <source>Verify Current Email</source>
        <translation>验证当前邮箱</translation>
    </message>
</context>
<context>
    <name>VerifyOldPhoneWidget</name>
    <message>
        <source>Current phone number</source>
        <translation>当前手机号</translation>
    </message>
    <message>
        <source>Failed to send verification code</source>
        <translation>验证码发送失败</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Resend (%1)</source>
        <translation>重新发送（%1）</translation>
    </message>
    <message>
        <source>Verify Old Phone Number</source>
        <translation>验证原手机号</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>Please get verification code first</source>
        <translation>请先获取验证码</translation>
    </message>
</context>
<context>
    <name>VerifyWechatWidget</name>
    <message>
        <source>Verify with WeChat Account</source>
        <translation>使用微信账号验证</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>正在连接服务器...</translation>
    </message>
    <message>
        <source>Scan the QR code with WeChat</source>
        <translation>使用微信扫描二维码</translation>
    </message>
    <message>
        <source>Failed to get QR code. Please try again.</source>
        <translation>获取二维码失败，请重试。</translation>
    </message>
    <message>
        <source>Failed to get QR code</source>
        <translation>获取二维码失败</translation>
    </message>
    <message>
        <source>Please confirm in WeChat</source>
        <translation>请在微信中确认</translation>
    </message>
    <message>
        <source>Verification Failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <source>WeChat account does not match this account</source>
        <translation>该微信账号与此账户不匹配</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>WeChat account does not match</source>
        <translation>微信账号不匹配</translation>
    </message>
    <message>
        <source>Verification failed</source>
        <translation>验证失败</translation>
    </message>
</context>
</TS>
